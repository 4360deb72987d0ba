/*
 * Turns level, interstitial, rewarded and native advert calls into named events, each sent through
 * LogGenericEventWithParams. Members of enumerations go out as the text that NameOf gives.
 * Arguments left unnamed in a signature are dropped, so a service that wants them has to override
 * the method.
 */
#include "MarketingSDK/Core/Analytics/NamedEventAnalyticsPlatform.h"

namespace marketing {

void NamedEventAnalyticsPlatform::LogLevelEvent(int index, Text levelID, LevelStatus status, float time,
                                                const std::optional<Parameters>& parameters) {
    // The four fixed parameters come first and the caller's follow in their own order. Nothing
    // removes duplicates, so an extra parameter named "LevelID" would stand in the list beside the
    // fixed one.
    Parameters pairs{
        {LevelProgressIndexKey, index}, {LevelIDKey, levelID}, {LevelStatusKey, NameOf(status)}, {LevelTimeKey, time}};
    // An absent list and an empty one give the same event, with the four fixed parameters alone.
    if (parameters) pairs.insert(pairs.end(), parameters->begin(), parameters->end());
    LogGenericEventWithParams(LevelEventKey, pairs);
}

// Carries the reason alone, as no origin is passed for an interstitial.
void NamedEventAnalyticsPlatform::LogInterstitialAdShowFailedEvent(Text, Text, Text, Text, AdFailReason reason) {
    LogGenericEventWithParams(InterstitialAdShowFailedKey, {{AdFailReasonParamName, NameOf(reason)}});
}

void NamedEventAnalyticsPlatform::LogRewardedAdShownEvent(Text, Text, Text origin) {
    LogGenericEventWithParams(RewardedAdShownKey, {{AdOriginParamName, origin}});
}

void NamedEventAnalyticsPlatform::LogRewardedAdShowFailedEvent(Text, Text, Text origin, Text, AdFailReason reason) {
    LogGenericEventWithParams(RewardedAdShowFailedKey,
                              {{AdOriginParamName, origin}, {AdFailReasonParamName, NameOf(reason)}});
}

void NamedEventAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(Text, Text, Text origin) {
    LogGenericEventWithParams(RewardedAdRewardEarnedKey, {{AdOriginParamName, origin}});
}

void NamedEventAnalyticsPlatform::LogRewardedMissedOpportunityEvent(Text, Text, Text origin) {
    LogGenericEventWithParams(RewardedMissedOpportunity, {{AdOriginParamName, origin}});
}

// Both arguments are texts, so swapping them still compiles. The list has the channel first, the
// reverse of the signature.
void NamedEventAnalyticsPlatform::LogNativeAdImpressionEarned(Text platformID, Text channel) {
    LogGenericEventWithParams(NativeAdImpressionEarnedParamName,
                              {{NativeAdChannelParamName, channel}, {NativeAdPlatformIdParamName, platformID}});
}

void NamedEventAnalyticsPlatform::LogNativeAdPlaybackStarted(Text platformID, Text channel) {
    LogGenericEventWithParams(NativeAdPlaybackStartedParamName,
                              {{NativeAdChannelParamName, channel}, {NativeAdPlatformIdParamName, platformID}});
}

void NamedEventAnalyticsPlatform::LogNativeAdReady(Text platformID) {
    LogGenericEventWithParams(NativeAdReadyParamName, {{NativeAdPlatformIdParamName, platformID}});
}

// The message is the service's own wording and goes under "NativeAdFailReason", apart from the
// "AdFailReason" that holds an enumeration's name.
void NamedEventAnalyticsPlatform::LogNativeAdFailed(Text platformID, Text message) {
    LogGenericEventWithParams(NativeAdFailedParamName,
                              {{NativeAdFailReasonParamName, message}, {NativeAdPlatformIdParamName, platformID}});
}

}  // namespace marketing
