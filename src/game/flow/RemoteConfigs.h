#pragma once

#include "engine/core/Type.h"

namespace game {

/// The game's remote keys, with their defaults. The one instance is `engine::Shared<RemoteConfigs>()`.
struct RemoteConfigs {
    int TargetFrameRate = 60;
    int PerformanceMinFPS = 40;
    int CheckPointInterstitialCooldown = 30;  // seconds
    int RateUsAfterLevel = 3;
    int CheckInternetFrequency = 10;  // seconds of real time
    bool IsCheckConnection = false;

    static void Describe(engine::Fields<RemoteConfigs>& f);
};

}  // namespace game
