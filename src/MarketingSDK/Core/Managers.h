#pragma once

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "MarketingSDK/Core/Ads/AdManager.h"
#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"
#include "MarketingSDK/Core/AppGroup/AppGroupManager.h"
#include "MarketingSDK/Core/AppTracking/AppTrackingManager.h"
#include "MarketingSDK/Core/AudioAds/AudioAdManager.h"
#include "MarketingSDK/Core/BackendService/BackendServiceManager.h"
#include "MarketingSDK/Core/DataCollection/DataCollectionManager.h"
#include "MarketingSDK/Core/Native/NativeController.h"
#include "MarketingSDK/Core/NativeAds/NativeAdManager.h"
#include "MarketingSDK/Core/Notification/NotificationManager.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigManager.h"
#include "MarketingSDK/Core/SocialGroup/SocialGroupManager.h"

namespace marketing {

/// Every module of the SDK, in the order they are made.
struct Managers {
    engine::Object& root;
    Settings& settings;

    AppGroupManager appGroup{root, settings};
    DataCollectionManager dataCollection{root, settings, appGroup};
    AdManager ads{root, settings};
    NativeAdManager nativeAds{root, settings};
    AudioAdManager audioAds{root, settings};
    AppTrackingManager appTracking{root, settings, dataCollection};
    AnalyticsManager analytics{root, settings};
    RemoteConfigManager remoteConfig{root, settings};
    NotificationManager notifications{root, settings};
    BackendServiceManager backendService{root, settings};
    SocialGroupManager socialGroups{root, settings};
    ABTestController abTest{analytics};
    NativeController native;

    Managers(engine::Object& root, Settings& settings) : root(root), settings(settings) {}

    /// The order in which the root starts and tells them. Audio adverts are not in use, and are never started.
    std::vector<ManagerBase*> Listed() {
        return {&appGroup,     &analytics, &remoteConfig, &notifications,  &backendService,
                &socialGroups, &ads,       &nativeAds,    &dataCollection, &appTracking};
    }

    /// What the accessors answer while there is no SDK.
    static Managers& Idle();
};

}  // namespace marketing
