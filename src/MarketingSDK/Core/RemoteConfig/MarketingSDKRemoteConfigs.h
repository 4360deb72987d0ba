#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace marketing {

/// The SDK's own remote keys.
struct MarketingSDKRemoteConfigs {
    int InterstitialCooldown = 30;  // seconds
    std::string ExperimentID;

    // What the first, second and later impressions of the first day add to the conversion value.
    std::vector<float> BannerConversionValueFactors{0.2,  0.15, 0.1,  0.09, 0.08, 0.07, 0.07, 0.06, 0.05, 0.05, 0.04,
                                                    0.04, 0.03, 0.03, 0.03, 0.03, 0.02, 0.02, 0.02, 0.02, 0.02, 0.01};
    std::vector<float> InterstitialConversionValueFactors{3.0,  2.85, 2.71, 2.57, 2.44, 2.32, 2.21, 2.1,
                                                          1.99, 1.89, 1.8,  1.71, 1.62, 1.54, 1.46, 1.39,
                                                          1.32, 1.25, 1.19, 1.13, 1.08, 1.02};
    std::vector<float> RewardedConversionValueFactors{3.5,  3.33, 3.16, 3.0,  2.85, 2.71, 2.57, 2.44, 2.32,
                                                      2.21, 2.1,  1.99, 1.89, 1.8,  1.71, 1.62, 1.54, 1.46,
                                                      1.39, 1.32, 1.25, 1.19, 1.13, 1.08, 1.02};

    static void Describe(engine::Fields<MarketingSDKRemoteConfigs>& f);
};

/// The quiet hours. The defaults are those of the settings.
struct NotificationRemoteConfigs {
    std::string NotificationEndTime, NotificationStartTime;  // "HHmm"
    float NotificationAddTime;                               // hours
    int MaxDelayedNotificationCount;

    NotificationRemoteConfigs();
    static void Describe(engine::Fields<NotificationRemoteConfigs>& f);
};

}  // namespace marketing
