#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace marketing {

/// The full type name of each module's platform. An empty or unknown name selects the module's dummy.
struct SDKPlatformSet {
    std::vector<std::string> AnalyticsPlatformTypeName;  // in calling order
    std::string AdPlatformTypeName, NativeAdPlatformTypeName, AudioAdPlatformTypeName;
    std::string AppTrackingPlatformTypeName, RemoteConfigPlatformTypeName;
    std::string GDPRPlatformTypeName, ATTPlatformTypeName, AppGroupPlatformTypeName;
    std::string LocalNotificationPlatformTypeName, RemoteNotificationPlatformTypeName;
    std::string BackendServicePlatformTypeName, SocialGroupPlatformTypeName;

    static void Describe(engine::Fields<SDKPlatformSet>& f);
};

/// A platform set as an asset.
struct SDKPlatformSetObject : SDKPlatformSet {
    enum class SDKPackageType { None, Test, Release };

    SDKPackageType PackageType = SDKPackageType::None;

    static void Describe(engine::Fields<SDKPlatformSetObject>& f);
};

}  // namespace marketing
