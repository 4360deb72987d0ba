/*
 * Describes the type names that select each module's platform, both as a plain set and as an asset
 * that adds a package type. The described names let generic code fill the strings, which managers
 * then use to create their platforms.
 */
#include "MarketingSDK/Core/SDKPlatformSet.h"

#include "engine/core/Fields.h"

namespace marketing {

void SDKPlatformSet::Describe(engine::Fields<SDKPlatformSet>& f) {
    // The one entry that is a list, since several analytics platforms can run side by side; its
    // order has to be kept.
    f("AnalyticsPlatformTypeName", &SDKPlatformSet::AnalyticsPlatformTypeName);
    f("AdPlatformTypeName", &SDKPlatformSet::AdPlatformTypeName);
    f("NativeAdPlatformTypeName", &SDKPlatformSet::NativeAdPlatformTypeName);
    f("AudioAdPlatformTypeName", &SDKPlatformSet::AudioAdPlatformTypeName);
    f("AppTrackingPlatformTypeName", &SDKPlatformSet::AppTrackingPlatformTypeName);
    f("RemoteConfigPlatformTypeName", &SDKPlatformSet::RemoteConfigPlatformTypeName);
    f("GDPRPlatformTypeName", &SDKPlatformSet::GDPRPlatformTypeName);
    f("ATTPlatformTypeName", &SDKPlatformSet::ATTPlatformTypeName);
    f("AppGroupPlatformTypeName", &SDKPlatformSet::AppGroupPlatformTypeName);
    f("LocalNotificationPlatformTypeName", &SDKPlatformSet::LocalNotificationPlatformTypeName);
    f("RemoteNotificationPlatformTypeName", &SDKPlatformSet::RemoteNotificationPlatformTypeName);
    f("BackendServicePlatformTypeName", &SDKPlatformSet::BackendServicePlatformTypeName);
    f("SocialGroupPlatformTypeName", &SDKPlatformSet::SocialGroupPlatformTypeName);
}

void SDKPlatformSetObject::Describe(engine::Fields<SDKPlatformSetObject>& f) {
    // Base describes the inherited names first, so an asset carries everything a plain set does,
    // and PackageType follows without the list being repeated here.
    f.Base<SDKPlatformSet>()("PackageType", &SDKPlatformSetObject::PackageType);
}

}  // namespace marketing
