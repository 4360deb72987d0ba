/*
 * Connects the popup's buttons and switch to the game. The close button hides it, two buttons open
 * the legal pages through the marketing SDK, and the vibration switch writes to the game manager,
 * but only while the popup is shown.
 */
#include "game/ui/panels/SettingsPopup.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"

namespace game {

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& f) {
    f("closeButton", &SettingsPopup::closeButton)("termsOfUseButton", &SettingsPopup::termsOfUseButton);
    f("privacyPolicyButton", &SettingsPopup::privacyPolicyButton)("vibrationToggle", &SettingsPopup::vibrationToggle);
    f("card", &SettingsPopup::card);
}

void SettingsPopup::OnCreate() {
    closeButton->OnClick.Subscribe(this, &SettingsPopup::Hide);
    termsOfUseButton->OnClick.Subscribe(this,
                                        [] { marketing::MarketingSDK::DataCollectionManager().OpenTermsOfUsePage(); });
    privacyPolicyButton->OnClick.Subscribe(
        this, [] { marketing::MarketingSDK::DataCollectionManager().OpenPrivacyPolicyPage(); });
    vibrationToggle->OnValueChanged.Subscribe(this, &SettingsPopup::VibrationToggleValueChanged);
}

void SettingsPopup::Show() {
    // Set while _isShown is still false on a normal opening, so a change event raised by this is
    // not taken for the player's own choice. Swapping the two steps would lose that.
    vibrationToggle->SetOn(GameManager::Instance->IsVibrationEnabled());
    SetShown(true);
}

void SettingsPopup::SetShown(bool shown) {
    node().GetOrAdd<engine::CanvasGroup>().SetShown(shown);
    card->SetActive(shown);
    // Also the gate for VibrationToggleValueChanged.
    _isShown = shown;
}

void SettingsPopup::VibrationToggleValueChanged(bool value) {
    if (_isShown) GameManager::Instance->SetVibrationEnabled(value);
}

}  // namespace game
