/*
 * Names the fields of two structs of remote values and fills the notification defaults from the
 * SDK's settings. Once a struct is registered, RemoteField::All walks its Describe, so each string
 * here becomes a remote key bound to the member beside it. The settings must be reachable before
 * the first NotificationRemoteConfigs is built, because the constructor copies them once and does
 * not follow later changes.
 */
#include "MarketingSDK/Core/RemoteConfig/MarketingSDKRemoteConfigs.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"

namespace marketing {

void MarketingSDKRemoteConfigs::Describe(engine::Fields<MarketingSDKRemoteConfigs>& f) {
    f("InterstitialCooldown", &MarketingSDKRemoteConfigs::InterstitialCooldown);
    f("ExperimentID", &MarketingSDKRemoteConfigs::ExperimentID);
    f("BannerConversionValueFactors", &MarketingSDKRemoteConfigs::BannerConversionValueFactors);
    f("InterstitialConversionValueFactors", &MarketingSDKRemoteConfigs::InterstitialConversionValueFactors);
    f("RewardedConversionValueFactors", &MarketingSDKRemoteConfigs::RewardedConversionValueFactors);
}

NotificationRemoteConfigs::NotificationRemoteConfigs() {
    // Without settings, a default-constructed NotificationPeriodTime supplies all four values, so
    // no member is left uninitialised.
    const Settings* settings = MarketingSDK::Settings();
    const NotificationPeriodTime period = settings ? settings->notificationPeriodTime : NotificationPeriodTime();
    NotificationEndTime = period.endHour;
    NotificationStartTime = period.startHour;
    NotificationAddTime = period.addMaxHours;
    MaxDelayedNotificationCount = period.maxQueueCount;
}

void NotificationRemoteConfigs::Describe(engine::Fields<NotificationRemoteConfigs>& f) {
    f("NotificationEndTime", &NotificationRemoteConfigs::NotificationEndTime);
    f("NotificationStartTime", &NotificationRemoteConfigs::NotificationStartTime);
    f("NotificationAddTime", &NotificationRemoteConfigs::NotificationAddTime);
    f("MaxDelayedNotificationCount", &NotificationRemoteConfigs::MaxDelayedNotificationCount);
}

}  // namespace marketing
