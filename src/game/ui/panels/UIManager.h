#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace game {

class FinishFailPanel;
class FinishSuccessPanel;
class GameManager;
class GameplayPanel;
class HomePanel;
class LoadingPanel;
class MenuPanel;
class StorePanel;
class UIPanel;

/// Shows the one screen that belongs to the game's state, and passes the game's events on to the screens.
class UIManager : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<LoadingPanel> loadingPanel;
    engine::Ref<MenuPanel> menuPanel;
    engine::Ref<GameplayPanel> gameplayPanel;
    engine::Ref<FinishSuccessPanel> finishSuccessPanel;
    engine::Ref<FinishFailPanel> finishFailPanel;
    engine::Ref<StorePanel> storePanel;
    engine::Ref<HomePanel> homePanel;
    engine::Ref<engine::Node> internetLostPanel;  // optional
    engine::Ref<engine::Button> internetRetryButton;
    std::vector<engine::Ref<UIPanel>> allPanels;

    static void Describe(engine::Fields<UIManager>& f);

    /// After the panels and their widgets, whose hide paths it runs at creation.
    int ExecutionOrder() const override { return 20; }
    void OnCreate() override;

    void HideAllPanels(bool forceHide);
    void ShowPanel(UIPanel& panel);
    void OpenStore();
    void CloseStore();

private:
    void FollowGame();
    void FollowRun();
    void FollowPanels();
    void ShowPanelOfState();
    void LoadingPanel_OnLoadingFinished(bool extended);
};

}  // namespace game
