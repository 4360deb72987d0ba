/*
 * Binds the service interfaces to local implementations, then registers each platform class under
 * a full text name, and finally adds an integration check. The bindings matter as soon as a
 * platform is built: IronSourceAdPlatform, for one, fetches its service in its constructor.
 */
#include "MarketingSDK/Modules/ProductionPlatforms.h"

#include "MarketingSDK/Core/IntegrationCheck/IntegrationChecker.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Modules/Anzu/AnzuNativeAdPlatform.h"
#include "MarketingSDK/Modules/AppsFlyer/AppsflyerAppTrackingPlatform.h"
#include "MarketingSDK/Modules/DataCollection/TervalonGDPRPlatform.h"
#include "MarketingSDK/Modules/Facebook/FacebookAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteConfigPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteNotificationPlatform.h"
#include "MarketingSDK/Modules/GameAnalytics/GameAnalyticsPlatform.h"
#include "MarketingSDK/Modules/IronSource/IronSourceAdPlatform.h"

namespace marketing {

void RegisterProductionPlatforms() {
    // No vendor's library is linked: each interface is served by a stand-in that records what it is asked.
    BindService<IronSourceService, LocalIronSourceService>();
    BindService<FirebaseService, LocalFirebaseService>();
    BindService<GameAnalyticsService, LocalGameAnalyticsService>();
    BindService<FacebookService, LocalFacebookService>();
    BindService<AppsFlyerService, LocalAppsFlyerService>();
    BindService<AnzuService, LocalAnzuService>();

    // The names are keys by which the settings choose a platform, so they must match the settings
    // letter for letter and need not follow the C++ names or folders. The first one becomes
    // "Tervalon.MarketingSDK.Production.Ads.Ironsource.IronSourceAdPlatform".
    constexpr const char* kRoot = "Tervalon.MarketingSDK.Production.";
    const auto name = [&](const char* rest) { return std::string(kRoot) + rest; };
    RegisterPlatform<IronSourceAdPlatform>(name("Ads.Ironsource.IronSourceAdPlatform"));
    RegisterPlatform<FirebaseAnalyticsPlatform>(name("Analytics.FirebaseAnalyticsPlatform"));
    // This class carries its complete name itself, so the root is not put in front.
    RegisterPlatform<GameAnalyticsPlatform>(GameAnalyticsPlatform::FullTypeName);
    RegisterPlatform<FacebookAnalyticsPlatform>(name("Analytics.FacebookModule.FacebookAnalyticsPlatform"));
    RegisterPlatform<FirebaseRemoteConfigPlatform>(name("RemoteConfig.FirebaseRemoteConfigPlatform"));
    RegisterPlatform<FirebaseRemoteNotificationPlatform>(name("Notification.FirebaseRemoteNotificationPlatform"));
    RegisterPlatform<AppsflyerAppTrackingPlatform>(name("AppTracking.Appsflyer.AppsflyerAppTrackingPlatform"));
    RegisterPlatform<AnzuNativeAdPlatform>(name("NativeAds.AnzuAdapter.AnzuNativeAdPlatform"));
    RegisterPlatform<TervalonGDPRPlatform>(name("DataCollection.TervalonGDPRPlatform"));
    RegisterPlatform<SystemATTPlatform>(name("DataCollection.SystemATTPlatform"));

    // Appends without looking for an existing entry, so a second call of this function would leave
    // the check in the list twice.
    IntegrationChecker::GetIntegrationCheckInterfaces().push_back(std::make_unique<GameAnalyticsIntegrationCheck>());
}

}  // namespace marketing
