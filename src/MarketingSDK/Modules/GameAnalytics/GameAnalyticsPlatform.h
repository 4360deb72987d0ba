/*
 * Declares the adapter between the SDK's analytics calls and one GameAnalyticsService, together
 * with the settings check that belongs to it. Initialize starts the service, and the Log methods
 * then hand each event straight to it. The platform keeps a reference to the service, while the
 * check fetches it when it runs. What links the two classes is the platform's type name, which the
 * check looks for in the settings.
 */
#pragma once

#include "MarketingSDK/Core/Analytics/NamedEventAnalyticsPlatform.h"
#include "MarketingSDK/Core/IntegrationCheck/IntegrationChecker.h"
#include "MarketingSDK/Modules/GameAnalytics/GameAnalyticsService.h"

namespace marketing {

/// The game-analytics service: levels are progression events, advert steps its ad events, and the rest design events
/// whose parameters are folded into the event id.
class GameAnalyticsPlatform : public NamedEventAnalyticsPlatform {
public:
    // GameAnalyticsIntegrationCheck compares the settings' analytics type names with this whole
    // text, so the two must change together or the check no longer applies.
    static constexpr const char* FullTypeName = "Tervalon.MarketingSDK.Production.Analytics.GameAnalyticsPlatform";
    // Counts the values, not the key: the longest id is the key and four values, joined by colons.
    static constexpr std::size_t MostDesignParameters = 4;

    GameAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    std::string UserId() const override { return _userId; }

    void Initialize(bool dataSharable) override;
    // Passed to the service at once; Initialize sets the same switch before the service starts.
    void DataSharableChanged(bool dataSharable) override { _service.SetEnabledEventSubmission(dataSharable); }
    void SetUserId(Text userId) override { _service.SetCustomId(userId); }
    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const Parameters& parameters) override;
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override;
    void LogLevelEvent(int index, Text levelID, LevelStatus status, float time,
                       const std::optional<Parameters>& parameters) override;

    void LogBannerAdLoadRequestedEvent(Text platform, Text unit) override;
    void LogBannerAdLoadedEvent(Text platform, Text unit) override;
    void LogBannerAdShownEvent(Text platform, Text unit) override;
    void LogBannerAdClickedEvent(Text platform, Text unit) override;
    void LogInterstitialAdLoadRequestedEvent(Text platform, Text unit) override;
    void LogInterstitialAdLoadedEvent(Text platform, Text unit) override;
    void LogInterstitialAdShownEvent(Text platform, Text unit) override;
    void LogInterstitialAdShowFailedEvent(Text platform, Text unit, Text, Text, AdFailReason reason) override;
    void LogInterstitialAdClickedEvent(Text platform, Text unit) override;
    void LogInterstitialMissedOpportunityEvent(Text platform, Text unit) override;
    void LogRewardedAdLoadRequestedEvent(Text platform, Text unit) override;
    void LogRewardedAdLoadedEvent(Text platform, Text unit) override;
    void LogRewardedAdShownEvent(Text, Text unit, Text origin) override;
    void LogRewardedAdShowFailedEvent(Text, Text unit, Text origin, Text, AdFailReason reason) override;
    void LogRewardedAdRewardEarnedEvent(Text, Text unit, Text origin) override;
    void LogRewardedMissedOpportunityEvent(Text, Text unit, Text origin) override;

private:
    // Reports the end of the start-up on the next frame, not from within Initialize.
    engine::Routine FinishInitializeNextFrame();

    // Bound in the constructor and not owned, so the service must outlive the platform.
    GameAnalyticsService& _service;
    std::string _userId;
};

/// Says what the settings lack for the game-analytics service.
class GameAnalyticsIntegrationCheck : public IIntegrationCheck {
public:
    // One matching entry in the list of platforms is enough.
    bool IsShouldIntegrationCheck(const Settings& settings) const override;
    std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const override;
};

}  // namespace marketing
