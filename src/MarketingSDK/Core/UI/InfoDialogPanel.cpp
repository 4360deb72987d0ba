/*
 * Shows a message by noting its start time and working out the panel's opacity from the time
 * passed at each update. Initialize must come before ShowInfoMessage, which otherwise logs an
 * error and changes nothing.
 */
#include "MarketingSDK/Core/UI/InfoDialogPanel.h"

#include "MarketingSDK/Core/Settings.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace marketing {

void InfoDialogPanel::Describe(engine::Fields<InfoDialogPanel>& f) {
    f("infoMessagePanel", &InfoDialogPanel::infoMessagePanel)("infoMessageText", &InfoDialogPanel::infoMessageText);
}

void InfoDialogPanel::Initialize(const Settings& settings) {
    engine::Node& box = infoMessagePanel->node();
    engine::UiRect& rect = box.GetOrAdd<engine::UiRect>();
    // Equal anchors tie the box to one height of its parent instead of stretching it between two.
    rect.anchorMin.y = rect.anchorMax.y = settings.InfoDialogVerticalPosition;
    box.SetLocalPosition(engine::Axis::Y, 0);
    IsInitialized = true;
}

void InfoDialogPanel::ShowInfoMessage(const std::string& message) {
    if (!IsInitialized) {
        return engine::log::Error("Info Dialog Panel not initialized. Canceling show info message request.");
    }
    // A message that arrives while another is showing replaces it and starts the fade again.
    _showMessageTime = engine::Time().realNow;
    infoMessagePanel->alpha = 0;
    infoMessageText->text = message;
}

void InfoDialogPanel::OnCreate() { infoMessagePanel->alpha = 0; }

void InfoDialogPanel::OnUpdate() {
    if (!_showMessageTime) return;
    const float shown = engine::Time().realNow - *_showMessageTime;
    const float fadeIn = shown / ShowMessageFadeInDuration;
    // Negative until the stay is over, so fadeIn decides at first. At 0.2 s fadeIn is 0.5 and
    // fadeOut -2, giving 0.5; at 1.7 s fadeOut is 0.5, giving 0.5 again. From 2 s on the clamp
    // holds 0.
    const float fadeOut = (shown - ShowMessageFadeInDuration - ShowMessageStayDuration) / ShowMessageFadeOutDuration;
    infoMessagePanel->alpha = std::clamp(std::min(fadeIn, 1 - fadeOut), 0.f, 1.f);
}

}  // namespace marketing
