/*
 * Maps the analytics calls for levels and adverts onto named events, so that services which differ
 * only in how they send an event can share the mapping. Steps without parameters are answered
 * inline through LogGenericEvent, and the others are defined in the source file through
 * LogGenericEventWithParams. The names come from AnalyticsKeys, whose protected inheritance lets
 * derived services use the constants unqualified without making them part of the platform's public
 * face.
 */
#pragma once

#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"

namespace marketing {

/// The names that the services' events and parameters share.
struct AnalyticsKeys {
    // The services receive these texts, not the constants' names. Renaming a constant changes
    // nothing outside the code, while changing its text makes the same step arrive under a
    // different name.
    static constexpr const char* LevelEventKey = "LevelEvent";
    static constexpr const char* LevelProgressIndexKey = "LevelProgressIndex";
    static constexpr const char* LevelIDKey = "LevelID";
    static constexpr const char* LevelStatusKey = "LevelStatus";
    static constexpr const char* LevelTimeKey = "LevelTime";
    static constexpr const char* BannerAdLoadRequestedKey = "BannerAdLoadRequested";
    static constexpr const char* BannerAdLoadedKey = "BannerAdLoaded";
    static constexpr const char* BannerAdShownKey = "BannerAdShown";
    static constexpr const char* BannerAdClickedKey = "BannerAdClicked";
    static constexpr const char* InterstitialAdLoadRequestedKey = "InterstitialAdLoadRequested";
    static constexpr const char* InterstitialAdLoadedKey = "InterstitialAdLoaded";
    static constexpr const char* InterstitialAdShownKey = "InterstitialAdShown";
    static constexpr const char* InterstitialAdShowFailedKey = "InterstitialAdShowFailed";
    static constexpr const char* InterstitialAdClickedKey = "InterstitialAdClicked";
    // An event name like its neighbours, though it lacks their Key ending, as does
    // RewardedMissedOpportunity.
    static constexpr const char* InterstitialMissedOpportunity = "InterstitialMissedOpportunity";
    static constexpr const char* RewardedAdLoadRequestedKey = "RewardedAdLoadRequested";
    static constexpr const char* RewardedAdLoadedKey = "RewardedAdLoaded";
    static constexpr const char* RewardedAdShownKey = "RewardedAdShown";
    static constexpr const char* RewardedAdShowFailedKey = "RewardedAdShowFailed";
    static constexpr const char* RewardedAdRewardEarnedKey = "RewardedAdRewardEarned";
    static constexpr const char* RewardedMissedOpportunity = "RewardedMissedOpportunity";
    // From here on the ending ParamName doesn't tell parameters from events. The fail reasons, the
    // origin, the platform id and the channel name parameters, while the native fail, impression,
    // ready and playback names are sent as events.
    static constexpr const char* AdFailReasonParamName = "AdFailReason";
    static constexpr const char* AdOriginParamName = "AdOrigin";
    static constexpr const char* NativeAdPlatformIdParamName = "NativeAdPlatformId";
    // An event name, and its text is "NativeAdFail", shorter than the constant suggests.
    static constexpr const char* NativeAdFailedParamName = "NativeAdFail";
    static constexpr const char* NativeAdFailReasonParamName = "NativeAdFailReason";
    static constexpr const char* NativeAdImpressionEarnedParamName = "NativeAdImpressionEarned";
    static constexpr const char* NativeAdReadyParamName = "NativeAdReady";
    static constexpr const char* NativeAdPlaybackStartedParamName = "NativeAdPlaybackStarted";
    static constexpr const char* NativeAdChannelParamName = "NativeAdChannel";
};

/// A service that takes every call as a named event: an advert step is an event of the step's name, with the origin
/// and the reason as parameters, and a level is a "LevelEvent". Services override what they send otherwise.
class NamedEventAnalyticsPlatform : public AnalyticsPlatformBase, protected AnalyticsKeys {
public:
    using AnalyticsPlatformBase::AnalyticsPlatformBase;

    // Index 3, level "cave", Success and 12.5 seconds give a "LevelEvent" with LevelProgressIndex
    // 3, LevelID "cave", LevelStatus "Success" and LevelTime 12.5, followed by the caller's own
    // parameters if there are some.
    void LogLevelEvent(int index, Text levelID, LevelStatus status, float time,
                       const std::optional<Parameters>& parameters) override;

    // The two texts are ignored in the banner events, so what arrives tells that the step happened
    // but nothing of what the texts held.
    void LogBannerAdLoadRequestedEvent(Text, Text) override { LogGenericEvent(BannerAdLoadRequestedKey); }
    void LogBannerAdLoadedEvent(Text, Text) override { LogGenericEvent(BannerAdLoadedKey); }
    void LogBannerAdShownEvent(Text, Text) override { LogGenericEvent(BannerAdShownKey); }
    void LogBannerAdClickedEvent(Text, Text) override { LogGenericEvent(BannerAdClickedKey); }

    // Of the interstitial steps only the failure to show carries a parameter, which is why it
    // alone isn't answered inline.
    void LogInterstitialAdLoadRequestedEvent(Text, Text) override { LogGenericEvent(InterstitialAdLoadRequestedKey); }
    void LogInterstitialAdLoadedEvent(Text, Text) override { LogGenericEvent(InterstitialAdLoadedKey); }
    void LogInterstitialAdShownEvent(Text, Text) override { LogGenericEvent(InterstitialAdShownKey); }
    void LogInterstitialAdShowFailedEvent(Text, Text, Text, Text, AdFailReason reason) override;
    void LogInterstitialAdClickedEvent(Text, Text) override { LogGenericEvent(InterstitialAdClickedKey); }
    void LogInterstitialMissedOpportunityEvent(Text, Text) override { LogGenericEvent(InterstitialMissedOpportunity); }

    // The load steps are given no origin and send none. The origin joins the rewarded events from
    // the attempt to show onwards.
    void LogRewardedAdLoadRequestedEvent(Text, Text) override { LogGenericEvent(RewardedAdLoadRequestedKey); }
    void LogRewardedAdLoadedEvent(Text, Text) override { LogGenericEvent(RewardedAdLoadedKey); }
    void LogRewardedAdShownEvent(Text, Text, Text origin) override;
    // Only the third and the fifth argument are sent, the origin and the name of the reason.
    void LogRewardedAdShowFailedEvent(Text, Text, Text origin, Text, AdFailReason reason) override;
    void LogRewardedAdRewardEarnedEvent(Text, Text, Text origin) override;
    void LogRewardedMissedOpportunityEvent(Text, Text, Text origin) override;

    // Unlike the other adverts' events, each of the four native ones carries the platform id.
    void LogNativeAdImpressionEarned(Text platformID, Text channel) override;
    void LogNativeAdPlaybackStarted(Text platformID, Text channel) override;
    void LogNativeAdReady(Text platformID) override;
    void LogNativeAdFailed(Text platformID, Text message) override;
};

}  // namespace marketing
