/*
 * Switches a button between its offered and its disabled look by swapping the sprites of two
 * icons. The sprites for the offered look are read from the images themselves, so they have to be
 * stored before the first swap.
 */
#include "widgets/UpgradeButton.h"

namespace widgets {

void UpgradeButton::Describe(engine::Fields<UpgradeButton>& f) {
    f("button", &UpgradeButton::button)("titleText", &UpgradeButton::titleText);
    f("currencyText", &UpgradeButton::currencyText)("upgradeIconImage", &UpgradeButton::upgradeIconImage);
    f("currencyIconImage", &UpgradeButton::currencyIconImage);
    f("upgradeIconDisabledSprite", &UpgradeButton::upgradeIconDisabledSprite);
    f("currencyIconDisabledSprite", &UpgradeButton::currencyIconDisabledSprite);
}

void UpgradeButton::RememberSprites() {
    // A filled slot is kept, so a call made while the disabled sprite is showing does not store
    // that one instead.
    if (!_upgradeIconSprite) _upgradeIconSprite = upgradeIconImage->sprite;
    if (!_currencyIconSprite) _currencyIconSprite = currencyIconImage->sprite;
}

void UpgradeButton::SetEnabled(bool enabled) {
    RememberSprites();  // its screen may not have been shown yet
    _offered = button->interactable = enabled;
    upgradeIconImage->sprite = enabled ? _upgradeIconSprite : upgradeIconDisabledSprite;
    currencyIconImage->sprite = enabled ? _currencyIconSprite : currencyIconDisabledSprite;
}

}  // namespace widgets
