#pragma once

#include "MarketingSDK/Core/Ads/AdInfo.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace marketing {

class AnalyticsManager;
class AppTrackingManager;
struct Managers;

/// Reports what the managers do to analytics and attribution, and applies the SDK's own remote values.
class EventRouter : public engine::Object {
public:
    explicit EventRouter(Managers& managers);

    /// Missed rewarded videos count at most once in five seconds.
    bool CanTrackRewardedMissedOpportunity() const;

private:
    void RouteConsent();
    void RouteBanner();
    void RouteInterstitial();
    void RouteRewarded();
    void RouteNativeAds();
    void RouteRemoteConfig();
    void TrackRevenue(Text platform, const AdInfo& info);
    void RemoteConfig_OnLoadingCompleted();
    void AppTrackingManager_OnConversionValueUpdated();

    Managers& _managers;
    AnalyticsManager& _analytics;
    AppTrackingManager& _tracking;
    double _lastRewardedMissedOpportunityTime = -999;  // game time
};

}  // namespace marketing
