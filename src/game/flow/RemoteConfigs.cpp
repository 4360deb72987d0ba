/*
 * Ties each remote key to the field spelt the same way. A new setting needs a line in Describe as
 * well as a field with a default in the struct.
 */
#include "game/flow/RemoteConfigs.h"

#include "engine/core/Fields.h"

namespace game {

void RemoteConfigs::Describe(engine::Fields<RemoteConfigs>& f) {
    f("TargetFrameRate", &RemoteConfigs::TargetFrameRate);
    f("PerformanceMinFPS", &RemoteConfigs::PerformanceMinFPS);
    f("CheckPointInterstitialCooldown", &RemoteConfigs::CheckPointInterstitialCooldown);
    f("RateUsAfterLevel", &RemoteConfigs::RateUsAfterLevel);
    f("CheckInternetFrequency", &RemoteConfigs::CheckInternetFrequency);
    f("IsCheckConnection", &RemoteConfigs::IsCheckConnection);
}

}  // namespace game
