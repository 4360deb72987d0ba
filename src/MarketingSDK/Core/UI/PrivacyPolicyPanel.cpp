/*
 * Shows one of two consent layouts and reports the player's answer. Both layouts are wired alike
 * when the component is created, so either can be shown later without touching the handlers.
 * Accept and reject destroy the panel's node and fire the closing event with true or false, while
 * the two document buttons only pass the request on and leave the panel open.
 */
#include "MarketingSDK/Core/UI/PrivacyPolicyPanel.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marketing {

void PrivacyPolicyPanel::Describe(engine::Fields<PrivacyPolicyPanel>& f) {
    f("gdprPanel", &PrivacyPolicyPanel::gdprPanel);
    f("privacyPanel", &PrivacyPolicyPanel::privacyPanel);
    f("gdprPanelTitleText", &PrivacyPolicyPanel::gdprPanelTitleText);
    f("gdprPanelRejectButton", &PrivacyPolicyPanel::gdprPanelRejectButton);
    f("gdprPanelAcceptButton", &PrivacyPolicyPanel::gdprPanelAcceptButton);
    f("gdprPanelTermsOfUseButton", &PrivacyPolicyPanel::gdprPanelTermsOfUseButton);
    f("gdprPanelPrivacyPolicyButton", &PrivacyPolicyPanel::gdprPanelPrivacyPolicyButton);
    f("privacyPanelRejectButton", &PrivacyPolicyPanel::privacyPanelRejectButton);
    f("privacyPanelAcceptButton", &PrivacyPolicyPanel::privacyPanelAcceptButton);
    f("privacyPanelTermsOfUseButton", &PrivacyPolicyPanel::privacyPanelTermsOfUseButton);
    f("privacyPanelPrivacyPolicyButton", &PrivacyPolicyPanel::privacyPanelPrivacyPolicyButton);
}

// GDPR selects the first layout and any other value the second, so exactly one of the two is
// active after a call.
void PrivacyPolicyPanel::Show(ConsentRequirement form) {
    gdprPanel->SetActive(form == ConsentRequirement::GDPR);
    privacyPanel->SetActive(form != ConsentRequirement::GDPR);
}

void PrivacyPolicyPanel::OnCreate() {
    gdprPanelTitleText->text = "Thanks for Playing\n" + engine::Device().appName;
    const auto wire = [this](engine::Button& first, engine::Button& second, const std::function<void()>& action) {
        first.OnClick.Subscribe(this, action);
        second.OnClick.Subscribe(this, action);
    };
    wire(*gdprPanelAcceptButton, *privacyPanelAcceptButton, [this] { Close(true); });
    wire(*gdprPanelRejectButton, *privacyPanelRejectButton, [this] { Close(false); });
    wire(*gdprPanelTermsOfUseButton, *privacyPanelTermsOfUseButton, [this] { OnTermsOfUseRequested(); });
    wire(*gdprPanelPrivacyPolicyButton, *privacyPanelPrivacyPolicyButton, [this] { OnPrivacyPolicyRequested(); });
}

void PrivacyPolicyPanel::Close(bool accepted) {
    node().Destroy();
    // The event is emptied before its handlers run, so a second Close finds no subscriber and the
    // answer is reported once.
    std::exchange(OnPanelClosed, {})(accepted);
}

}  // namespace marketing
