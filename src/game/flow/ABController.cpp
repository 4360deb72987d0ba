/*
 * Publishes the tuning component as a singleton and settles the player's cohort.
 * GameManager::OnCreate calls InitABData, and instance is unset until then.
 */
#include "game/flow/ABController.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/platform/Preferences.h"

namespace game {

void ABController::Describe(engine::Fields<ABController>& f) {
    f("currentMoveSpeed", &ABController::currentMoveSpeed);
    f("currentTurnSensitivity", &ABController::currentTurnSensitivity);
    f("currentTurnLerpSpeed", &ABController::currentTurnLerpSpeed);
    f("defaultCollectableSize", &ABController::defaultCollectableSize);
    f("defaultComboTime", &ABController::defaultComboTime);
    f("defaultThresholds", &ABController::defaultThresholds);
    f("defaultStartPercent", &ABController::defaultStartPercent);
    f("defaultAdditionalThreshold", &ABController::defaultAdditionalThreshold);
    f("useCombo", &ABController::useCombo);
    f("abPlatform", &ABController::abPlatform);
    f("currentABState", &ABController::currentABState);
}

void ABController::InitABData() {
    instance = this;
    // Only the Android and Both settings ask the SDK; with None or IOS the cohort stays as
    // configured.
    if (UseAB()) currentABState = GetABData();
    // Stored as the enum's number, control being 0, which DebugOptions reads for its cohort row.
    engine::Prefs().SetInt("ABState", static_cast<int>(currentABState));
}

ABController::ABState ABController::GetABData() const {
    return marketing::MarketingSDK::AbTestController().GetPlayerCohort<ABState>();
}

}  // namespace game
