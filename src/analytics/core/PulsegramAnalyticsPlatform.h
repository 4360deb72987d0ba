/*
 * Declares the class that plugs Pulsegram into the marketing SDK, which calls it through the
 * AnalyticsPlatformBase overrides. Each override passes its callback on to Pulsegram and keeps
 * nothing, so the user id is the only state the class adds to its base.
 */
#pragma once

#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"

namespace pulsegram {

/// The event analytics SDK as one of the marketing SDK's analytics platforms. Consent's data-sharing flag is ignored.
class PulsegramAnalyticsPlatform : public marketing::AnalyticsPlatformBase {
public:
    static constexpr const char* TypeName = "Tervalon.MarketingSDK.Production.Analytics.PulsegramAnalyticsPlatform";

    // Filled at construction from the marketing SDK's user id, not from Pulsegram::UserId(). It is
    // public and UserId() reads it on each call, so a new value shows at once.
    std::string PlatformUserId;

    PulsegramAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    std::string UserId() const override { return PlatformUserId; }

    // The parameters argument is part of the inherited signature, but its content is not sent.
    void LogLevelEvent(int levelProgressIndex, marketing::Text levelID, marketing::LevelStatus status, float time,
                       const std::optional<marketing::Parameters>& parameters) override;
    // Has a game screen but no origin, unlike the interstitial and rewarded impressions, so the
    // screen must also supply the ad name.
    void LogBannerAdImpressionEvent(marketing::Text platform, marketing::Text unit, marketing::Text gameScreen,
                                    const marketing::AdInfo& info) override;
    void LogInterstitialAdShowFailedEvent(marketing::Text platform, marketing::Text unit, marketing::Text origin,
                                          marketing::Text gameScreen, marketing::AdFailReason reason) override;
    void LogInterstitialAdImpressionEvent(marketing::Text platform, marketing::Text unit, marketing::Text origin,
                                          marketing::Text gameScreen, const marketing::AdInfo& info) override;
    // Gets no platform or unit, and is sent as an "ad_ready" log record, not as an impression.
    void LogInterstitialAdImpressionReadyEvent(marketing::Text origin, marketing::Text gameScreen,
                                               const marketing::AdInfo& info) override;
    void LogRewardedAdShowFailedEvent(marketing::Text platform, marketing::Text unit, marketing::Text origin,
                                      marketing::Text gameScreen, marketing::AdFailReason reason) override;
    void LogRewardedAdImpressionEvent(marketing::Text platform, marketing::Text unit, marketing::Text origin,
                                      marketing::Text gameScreen, const marketing::AdInfo& info) override;
    void LogRewardedAdImpressionReadyEvent(marketing::Text origin, marketing::Text gameScreen,
                                           const marketing::AdInfo& info) override;
    // price and localPrice are separate amounts, and localCurrency belongs to the second one.
    void LogPurchaseEvent(marketing::Text productName, marketing::Text productId, marketing::Text productType,
                          marketing::Text receiptInfo, double price, marketing::Text localCurrency, double localPrice,
                          marketing::Text gameScreen, std::optional<bool> duplicateReceipt) override;
};

}  // namespace pulsegram
