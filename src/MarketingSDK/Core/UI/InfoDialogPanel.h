#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace marketing {

struct Settings;

/// A short message that fades in and out over the game, in real time.
class InfoDialogPanel : public engine::Component {
public:
    static constexpr float ShowMessageFadeInDuration = 0.4f;
    static constexpr float ShowMessageStayDuration = 1;
    static constexpr float ShowMessageFadeOutDuration = 0.6f;

    engine::Ref<engine::CanvasGroup> infoMessagePanel;
    engine::Ref<engine::Text> infoMessageText;
    bool IsInitialized = false;

    static void Describe(engine::Fields<InfoDialogPanel>& f);

    void Initialize(const Settings& settings);
    void ShowInfoMessage(const std::string& message);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<double> _showMessageTime;
};

}  // namespace marketing
