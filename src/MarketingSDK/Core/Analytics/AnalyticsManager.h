/*
 * Declares the calls through which events, user properties and purchases reach the analytics
 * platforms. The log calls return nothing, so a caller learns neither whether a platform took the
 * event nor whether it was queued. The helper types and the body of the fan-out template stay in
 * the source file, which keeps the platform header out of this one. Level and A/B test updates
 * take another path: they are raised as events for subscribers.
 */
#pragma once

#include <memory>
#include <optional>

#include "MarketingSDK/Core/Ads/AdInfo.h"
#include "MarketingSDK/Core/Analytics/Parameters.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

// A declaration is enough for the pointers and member pointers used here. Code that calls a method
// on the result of GetAnalyticsPlatform must include the platform's own header.
class AnalyticsPlatformBase;

/// Hands each analytics call to every platform of the settings. One that is not ready yet gets it when it is.
class AnalyticsManager : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName = "Tervalon.MarketingSDK.Dummy.Analytics.DummyAnalyticsPlatform";

    engine::Event<int> OnLevelUpdated;
    engine::Event<Text, Text> OnABTestDataUpdated;  // test name, variant name

    AnalyticsManager(engine::Object& monoHandler, marketing::Settings& settings);
    ~AnalyticsManager() override;

    // Just raises the event: nothing is logged, queued or sent to a platform here. The level is
    // neither stored nor compared, so passing 5 twice raises the event twice.
    void UpdateLevel(int level) { OnLevelUpdated(level); }
    void UpdateABTestData(Text testName, Text variantName) { OnABTestDataUpdated(testName, variantName); }

    void SetUserId(Text userId);
    void SetUserProperty(Text name, Text value);
    void LogGenericEvent(Text key);
    void LogGenericEventWithValue(Text key, float value, const Parameters& parameters = {});
    void LogGenericEventWithParams(Text key, const Parameters& parameters);
    // The default is an empty set of parameters, which is not the same as an empty optional; pass
    // std::nullopt to send none at all.
    void LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status, std::optional<float> time = {},
                       const std::optional<Parameters>& parameters = Parameters());

    void LogBannerAdLoadRequestedEvent(Text platform, Text unit);
    void LogBannerAdLoadedEvent(Text platform, Text unit);
    void LogBannerAdShownEvent(Text platform, Text unit);
    void LogBannerAdClickedEvent(Text platform, Text unit);
    void LogBannerAdImpressionEvent(Text platform, Text unit, Text screen, const AdInfo& info);

    void LogInterstitialAdLoadRequestedEvent(Text platform, Text unit);
    void LogInterstitialAdLoadedEvent(Text platform, Text unit);
    void LogInterstitialAdShownEvent(Text platform, Text unit);
    void LogInterstitialAdShowFailedEvent(Text platform, Text unit, Text origin, Text screen, AdFailReason reason);
    void LogInterstitialAdClickedEvent(Text platform, Text unit);
    void LogInterstitialMissedOpportunityEvent(Text platform, Text unit);
    void LogInterstitialAdImpressionEvent(Text platform, Text unit, Text origin, Text screen, const AdInfo& info);
    void LogInterstitialAdImpressionReadyEvent(Text origin, Text screen, const AdInfo& info);

    void LogRewardedAdLoadRequestedEvent(Text platform, Text unit);
    void LogRewardedAdLoadedEvent(Text platform, Text unit);
    void LogRewardedAdShownEvent(Text platform, Text unit, Text origin);
    void LogRewardedAdShowFailedEvent(Text platform, Text unit, Text origin, Text screen, AdFailReason reason);
    void LogRewardedAdRewardEarnedEvent(Text platform, Text unit, Text origin);
    void LogRewardedMissedOpportunityEvent(Text platform, Text unit, Text origin);
    void LogRewardedAdImpressionEvent(Text platform, Text unit, Text origin, Text screen, const AdInfo& info);
    void LogRewardedAdImpressionReadyEvent(Text origin, Text screen, const AdInfo& info);

    void LogNativeAdImpressionEarned(Text platform, Text channel);
    void LogNativeAdPlaybackStarted(Text platform, Text channel);
    void LogNativeAdReady(Text platform);
    void LogNativeAdFailed(Text platform, Text message);

    // duplicateReceipt has three states: true, false, and empty when the caller does not say.
    void LogPurchaseEvent(Text productName, Text productId, Text productType, Text receiptInfo, double price,
                          Text localCurrency, double localPrice, Text gameScreen,
                          std::optional<bool> duplicateReceipt = {});

    // Valid indexes run from 0 to PlatformCount() - 1, in the order of the names in the settings.
    int PlatformCount() const;
    Text GetPlatformID(int index) const;
    // While this is false, the platform's log calls and user properties are queued.
    bool GetPlatformInitializeStatus(int index) const;
    /// Null when no platform has this id.
    AnalyticsPlatformBase* GetAnalyticsPlatform(Text platformID) const;
    /// Pairs of platform id and user id.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const;

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    void HandlePause(bool paused) override;

private:
    // Incomplete here, so the constructor and destructor must be defined where its body is
    // visible.
    struct Outlet;
    struct Note;

    void OnDataSharableChanged(bool dataSharable) override;
    void OnPlatformReady(Outlet& outlet, bool isFirstSession);
    // The body is in the source file, so calls to it must be made from there.
    template <class... Params, class... Args>
    void FanOut(const Note& note, void (AnalyticsPlatformBase::*operation)(Params...), const Args&... args);

    // Filled by the constructor and not resized afterwards. The handlers set up by Initialize hold
    // references to the elements, which adding or removing one could leave dangling.
    std::vector<Outlet> _outlets;
};

}  // namespace marketing
