#pragma once

#include "engine/scene/Node.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class GameManager;

/// A screen. Its node stays active: a hidden panel is made invisible and inert through its canvas group.
class UIPanel : public engine::Component {
public:
    /// Optional. Active only while the panel is shown, so that its entrance plays each time and its loops rest.
    engine::Ref<engine::Node> content;
    engine::Event<> OnPanelShown, OnPanelHidden;

    static void Describe(engine::Fields<UIPanel>& f);

    void Initialize(game::GameManager& gameManager);
    void ShowPanel();
    void HidePanel();
    bool IsShown() const { return _isShown; }

protected:
    engine::Ref<game::GameManager> GameManager;  // null until loading is over

    virtual void OnInitialize() {}
    virtual void OnHidePanel();
    virtual void OnShowPanel();

    engine::CanvasGroup& Group();
    /// The stored total. Gains and prices change this and the counters follow, since a counter lags while icons fly.
    int Gold() const;
    void ChangeGold(int amount);

private:
    bool _isShown = false;
};

}  // namespace game
