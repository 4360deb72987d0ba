/*
 * Connects the managers' events to analytics and attribution, so that the managers need not know
 * of each other. The constructor makes all the subscriptions, and from then on the code runs when
 * a manager raises an event. Ad events go to analytics, and some of them also to attribution, with
 * revenue taken from impressions. In the other direction, loaded remote values are applied to ads
 * and notifications, and changed conversion values become analytics user properties. The router
 * keeps references into Managers, which therefore has to outlive it.
 */
#include "MarketingSDK/Core/EventRouter.h"

#include "MarketingSDK/Core/Managers.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/RemoteConfig/MarketingSDKRemoteConfigs.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/SessionRecord.h"
#include "MarketingSDK/Core/Utilities/TimeManager.h"

namespace marketing {

// Runs before any manager is started, so events raised while they start are already routed. The
// platforms must have been chosen by now, since the dummy checks are made once, here.
EventRouter::EventRouter(Managers& managers)
    : _managers(managers), _analytics(managers.analytics), _tracking(managers.appTracking) {
    RouteConsent();
    _tracking.OnConversionValueUpdated.Subscribe(this, &EventRouter::AppTrackingManager_OnConversionValueUpdated);
    // These two are routed for a dummy platform as well, unlike the other ad events below.
    managers.ads.OnInterstitialImpressionReady.Subscribe(&_analytics,
                                                         &AnalyticsManager::LogInterstitialAdImpressionReadyEvent);
    managers.ads.OnRewardedImpressionReady.Subscribe(&_analytics, &AnalyticsManager::LogRewardedAdImpressionReadyEvent);
    // A dummy's loads, shows and clicks are left out, so they do not reach the reports as real
    // adverts.
    if (!managers.ads.IsDummy()) {
        RouteBanner();
        RouteInterstitial();
        RouteRewarded();
    }
    if (!managers.nativeAds.IsDummy()) RouteNativeAds();
    RouteRemoteConfig();
}

bool EventRouter::CanTrackRewardedMissedOpportunity() const {
    // The time starts at -999, so the first miss passes. After one counted at 100, a miss at 104
    // is refused and one at 105 passes.
    return engine::Time().now - _lastRewardedMissedOpportunityTime >= 5;
}

void EventRouter::RouteConsent() {
    DataCollectionManager& consent = _managers.dataCollection;
    consent.OnGDPRConsentPanelShown.Subscribe(this, [this](GDPRConsentRequirmentReason reason) {
        _analytics.LogGenericEventWithParams("ConsentPanelShown", {{"ConsentRequirmentReason", NameOf(reason)}});
    });
    consent.OnConsentPanelClosed.Subscribe(this, [this](bool accepted) {
        // A refusal is not logged here; only acceptance produces an event.
        if (accepted) _analytics.LogGenericEvent("UserAcceptedConsent");
    });
    consent.OnATTDialogResult.Subscribe(this, [this](ATTStatus status) {
        _analytics.LogGenericEventWithParams("ATTDialogResult", {{"Status", NameOf(status)}});
    });
}

void EventRouter::RouteBanner() {
    AdManager& ads = _managers.ads;
    // Where the event's arguments match the analytics method, the method is subscribed directly. A
    // lambda is used where arguments are dropped or attribution has to be told too.
    ads.OnBannerLoadRequested.Subscribe(&_analytics, &AnalyticsManager::LogBannerAdLoadRequestedEvent);
    ads.OnBannerLoaded.Subscribe(&_analytics, &AnalyticsManager::LogBannerAdLoadedEvent);
    ads.OnBannerShowed.Subscribe(this, [this](Text platform, Text unit, Text) {
        _tracking.TrackBannerImpressionEvent();
        _analytics.LogBannerAdShownEvent(platform, unit);
    });
    ads.OnBannerClicked.Subscribe(
        this, [this](Text platform, Text unit, Text) { _analytics.LogBannerAdClickedEvent(platform, unit); });
    // Showing and impression are separate events. The shown event feeds the attribution count,
    // while this one carries the AdInfo with the revenue, so revenue is not reported twice.
    ads.OnBannerImpression.Subscribe(this, [this](Text platform, Text unit, Text screen, const AdInfo& info) {
        _analytics.LogBannerAdImpressionEvent(platform, unit, screen, info);
        TrackRevenue(platform, info);
    });
}

void EventRouter::RouteInterstitial() {
    AdManager& ads = _managers.ads;
    ads.OnInterstitialLoadRequested.Subscribe(&_analytics, &AnalyticsManager::LogInterstitialAdLoadRequestedEvent);
    ads.OnInterstitialLoaded.Subscribe(&_analytics, &AnalyticsManager::LogInterstitialAdLoadedEvent);
    ads.OnInterstitialShowed.Subscribe(this, [this](Text platform, Text unit, Text, Text) {
        _tracking.TrackInterstitialImpressionEvent();
        _analytics.LogInterstitialAdShownEvent(platform, unit);
    });
    ads.OnInterstitialShowFailed.Subscribe(
        this, [this](Text platform, Text unit, Text origin, Text screen, AdFailReason reason) {
            // A missed opportunity means that no advert was ready when one was asked for. It is
            // logged in addition to the general failure below, so one NotReady gives two analytics
            // events, and any other reason gives one.
            if (reason == AdFailReason::NotReady) {
                _tracking.TrackInterstitialMissedOpportunityEvent();
                _analytics.LogInterstitialMissedOpportunityEvent(platform, unit);
            }
            _analytics.LogInterstitialAdShowFailedEvent(platform, unit, origin, screen, reason);
        });
    ads.OnInterstitialClicked.Subscribe(this, [this](Text platform, Text unit, Text, Text) {
        _tracking.TrackInterstitialClickEvent();
        _analytics.LogInterstitialAdClickedEvent(platform, unit);
    });
    ads.OnInterstitialImpression.Subscribe(
        this, [this](Text platform, Text unit, Text origin, Text screen, const AdInfo& info) {
            _analytics.LogInterstitialAdImpressionEvent(platform, unit, origin, screen, info);
            TrackRevenue(platform, info);
        });
}

void EventRouter::RouteRewarded() {
    AdManager& ads = _managers.ads;
    ads.OnRewardedLoadRequested.Subscribe(&_analytics, &AnalyticsManager::LogRewardedAdLoadRequestedEvent);
    ads.OnRewardedLoaded.Subscribe(&_analytics, &AnalyticsManager::LogRewardedAdLoadedEvent);
    ads.OnRewardedShowed.Subscribe(this, [this](Text platform, Text unit, Text origin, Text) {
        _tracking.TrackRewardedImpressionEvent();
        _analytics.LogRewardedAdShownEvent(platform, unit, origin);
    });
    ads.OnRewardedShowFailed.Subscribe(
        this, [this](Text platform, Text unit, Text origin, Text screen, AdFailReason reason) {
            // Unlike interstitials, rewarded misses are limited in time, so that repeated taps on
            // a reward button do not each count. The failure event below is logged every time.
            if (reason == AdFailReason::NotReady && CanTrackRewardedMissedOpportunity()) {
                _tracking.TrackRewardedMissedOpportunityEvent();
                _analytics.LogRewardedMissedOpportunityEvent(platform, unit, origin);
                // Updated only when a miss is counted, so refused ones do not prolong the wait.
                // With misses at 100, 103 and 106 seconds, the first and the last count.
                _lastRewardedMissedOpportunityTime = engine::Time().now;
            }
            _analytics.LogRewardedAdShowFailedEvent(platform, unit, origin, screen, reason);
        });
    ads.OnRewardedRewardEarned.Subscribe(this, [this](Text platform, Text unit, Text origin, Text) {
        // Reported apart from the shown event, since a video can be shown without its reward being
        // earned.
        _analytics.LogRewardedAdRewardEarnedEvent(platform, unit, origin);
    });
    ads.OnRewardedImpression.Subscribe(
        this, [this](Text platform, Text unit, Text origin, Text screen, const AdInfo& info) {
            _analytics.LogRewardedAdImpressionEvent(platform, unit, origin, screen, info);
            TrackRevenue(platform, info);
        });
}

void EventRouter::RouteNativeAds() {
    NativeAdManager& ads = _managers.nativeAds;
    // The local ads refers to the manager itself, not to a copy, so capturing it by reference
    // stays valid after this method returns. The platform ID is read when the event arrives.
    ads.OnChannelImpressionEarned.Subscribe(
        this, [this, &ads](Text channel) { _analytics.LogNativeAdImpressionEarned(ads.PlatformID(), channel); });
    ads.OnChannelPlaybackStarted.Subscribe(
        this, [this, &ads](Text channel) { _analytics.LogNativeAdPlaybackStarted(ads.PlatformID(), channel); });
    ads.OnReady.Subscribe(this, [this, &ads] { _analytics.LogNativeAdReady(ads.PlatformID()); });
    ads.OnFailed.Subscribe(this,
                           [this, &ads](Text message) { _analytics.LogNativeAdFailed(ads.PlatformID(), message); });
}

void EventRouter::RouteRemoteConfig() {
    _managers.remoteConfig.OnLoadingCompleted.Subscribe(this, &EventRouter::RemoteConfig_OnLoadingCompleted);
    _managers.remoteConfig.OnRemoteFetched.Subscribe(this, [this](bool isInLoading, float fetchTime) {
        // The fetch time is the event's value, and the flag tells whether the fetch ended while
        // loading was still going on.
        _analytics.LogGenericEventWithValue("RemoteConfig_Fetched", fetchTime, {{"IsInLoading", isInLoading}});
    });
}

void EventRouter::TrackRevenue(Text platform, const AdInfo& info) {
    // The values fill the fields by position, so this order must follow the declaration of the
    // type that TrackAdRevenueEvent takes.
    _tracking.TrackAdRevenueEvent(
        {platform, info.Revenue, info.NetworkName, info.AdUnitID, info.Placement, NameOf(info.AdType)});
}

void EventRouter::RemoteConfig_OnLoadingCompleted() {
    const auto& remote = engine::Shared<MarketingSDKRemoteConfigs>();
    _managers.ads.SetInterstitialCooldown(remote.InterstitialCooldown);
    // The experiment is reported when it differs from the last saved one, and in a first session
    // even when it does not. A later session with the same ID logs nothing.
    if (remote.ExperimentID != SessionRecord::LastExperimentID() || MarketingSDK::IsFirstSession()) {
        _analytics.LogGenericEvent("Experiment_" + remote.ExperimentID);
        _analytics.SetUserProperty("ExperimentID", remote.ExperimentID);
        // Saved after the comparison; saving it earlier would make the IDs equal and hide the
        // change.
        SessionRecord::SetLastExperimentID(remote.ExperimentID);
    }
    // Waits for the loading to complete, as the cooldown above does, so that remote values are
    // used.
    _managers.notifications.SetRemoteValues();
    TimeManager::Activate();
}

void EventRouter::AppTrackingManager_OnConversionValueUpdated() {
    const int value = _tracking.ConversionValueInt();
    SDKLog::Info(
        fmt::format("Sending conversion value params as user property to analytics with the value : {}", value));
    // The value is sent together with the three counts, so that analytics can show which adverts
    // lay behind it. User properties are text, hence the conversions.
    _analytics.SetUserProperty("ConversionValue", std::to_string(value));
    _analytics.SetUserProperty("ConversionBannerCount", std::to_string(_tracking.ShownBannerCount()));
    _analytics.SetUserProperty("ConversionInterstitialCount", std::to_string(_tracking.ShownInterstitialCount()));
    _analytics.SetUserProperty("ConversionRewardedCount", std::to_string(_tracking.ShownRewardedCount()));
}

}  // namespace marketing
