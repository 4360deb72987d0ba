/*
 * Shows the store's rating popup when the level is high enough and a flag in the preferences says
 * that it has not been shown.
 */
#include "game/flow/NativeRateUsPopup.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/flow/RemoteConfigs.h"

namespace game {

namespace {

constexpr std::string_view kRateUsShownKey = "IsShownRateUs";

}  // namespace

bool NativeRateUsPopup::IsShown() { return engine::Prefs().GetInt(kRateUsShownKey) == 1; }

void NativeRateUsPopup::SetShown(bool shown) { engine::Prefs().SetInt(kRateUsShownKey, shown); }

// With the default threshold of 3, level 2 is refused and level 3 is the first to pass.
bool NativeRateUsPopup::CanShow(int level) {
    return !IsShown() && level >= engine::Shared<RemoteConfigs>().RateUsAfterLevel;
}

void NativeRateUsPopup::Show(int level) {
    if (!CanShow(level)) return;
    engine::log::Info("Show rate popup");
    marketing::MarketingSDK::Native().ShowRateUsPopup();
    // Set as soon as the popup is requested, whatever the player answers.
    SetShown(true);
}

}  // namespace game
