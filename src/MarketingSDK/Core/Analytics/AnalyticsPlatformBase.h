/*
 * Forms the base of the analytics services, with an empty body for each call, so that a service
 * overrides just what it reports. AnalyticsManager reaches most of these methods through member
 * pointers, at once or from a queue, and virtual dispatch picks the override. A new call needs a
 * method here and one in the manager that passes its pointer on.
 */
#pragma once

#include <optional>

#include "MarketingSDK/Core/Ads/AdInfo.h"
#include "MarketingSDK/Core/Analytics/Parameters.h"
#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

/// An analytics service. It overrides the calls that it reports, and gets none but SetUserId, consent and pauses until
/// it has called InitializeFinished. The arguments are those of AnalyticsManager's calls of the same names.
class AnalyticsPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<AnalyticsPlatformBase>;
    using PlatformBase::PlatformBase;

    /// What the service knows the user by.
    virtual std::string UserId() const { return {}; }

    // Can come before the service has started, so an override must not rely on a finished start.
    virtual void SetUserId(Text) {}
    virtual void SetUserProperty(Text, Text) {}
    virtual void LogGenericEvent(Text) {}
    virtual void LogGenericEventWithValue(Text, float, const Parameters&) {}
    virtual void LogGenericEventWithParams(Text, const Parameters&) {}
    // The time is 0 when the caller gave none, and the optional can be empty, so test it before
    // reading.
    virtual void LogLevelEvent(int, Text, LevelStatus, float, const std::optional<Parameters>&) {}

    virtual void LogBannerAdLoadRequestedEvent(Text, Text) {}
    virtual void LogBannerAdLoadedEvent(Text, Text) {}
    virtual void LogBannerAdShownEvent(Text, Text) {}
    virtual void LogBannerAdClickedEvent(Text, Text) {}
    // The info belongs to the caller or to a queued closure that is destroyed after the replay. An
    // override that needs it later must copy it.
    virtual void LogBannerAdImpressionEvent(Text, Text, Text, const AdInfo&) {}

    virtual void LogInterstitialAdLoadRequestedEvent(Text, Text) {}
    virtual void LogInterstitialAdLoadedEvent(Text, Text) {}
    virtual void LogInterstitialAdShownEvent(Text, Text) {}
    virtual void LogInterstitialAdShowFailedEvent(Text, Text, Text, Text, AdFailReason) {}
    virtual void LogInterstitialAdClickedEvent(Text, Text) {}
    virtual void LogInterstitialMissedOpportunityEvent(Text, Text) {}
    virtual void LogInterstitialAdImpressionEvent(Text, Text, Text, Text, const AdInfo&) {}
    // The texts here are the origin and the screen, not the platform and the unit.
    virtual void LogInterstitialAdImpressionReadyEvent(Text, Text, const AdInfo&) {}

    virtual void LogRewardedAdLoadRequestedEvent(Text, Text) {}
    virtual void LogRewardedAdLoadedEvent(Text, Text) {}
    virtual void LogRewardedAdShownEvent(Text, Text, Text) {}
    virtual void LogRewardedAdShowFailedEvent(Text, Text, Text, Text, AdFailReason) {}
    virtual void LogRewardedAdRewardEarnedEvent(Text, Text, Text) {}
    virtual void LogRewardedMissedOpportunityEvent(Text, Text, Text) {}
    virtual void LogRewardedAdImpressionEvent(Text, Text, Text, Text, const AdInfo&) {}
    virtual void LogRewardedAdImpressionReadyEvent(Text, Text, const AdInfo&) {}

    virtual void LogNativeAdImpressionEarned(Text, Text) {}
    virtual void LogNativeAdPlaybackStarted(Text, Text) {}
    virtual void LogNativeAdReady(Text) {}
    virtual void LogNativeAdFailed(Text, Text) {}

    // An empty last argument means unknown, so do not treat it as false.
    virtual void LogPurchaseEvent(Text, Text, Text, Text, double, Text, double, Text, std::optional<bool>) {}
};

}  // namespace marketing
