#pragma once

#include "MarketingSDK/Core/Ads/AdPlatformBase.h"
#include "MarketingSDK/Modules/IronSource/IronSourceService.h"

namespace marketing {

/// Adverts through the ad-mediation service. Each paid impression is also reported to our impression collector.
class IronSourceAdPlatform : public AdPlatformBase {
public:
    static constexpr const char* BannerAdUnitID = "banner";
    static constexpr const char* InterstitialAdUnitID = "interstitial";
    static constexpr const char* RewardedAdUnitID = "rewardedvideo";
    static constexpr engine::Vec2 BannerPhoneSize{320, 50};
    static constexpr engine::Vec2 BannerTabletSize{728, 90};
    static constexpr float ReportRetrySeconds = 60;  // of game time
    static constexpr int ReportTries = 3;
    static constexpr float ReportTimeoutSeconds = 10;
    /// Real time that a closed video waits for its reward: the service may report the reward after the close.
    static constexpr float LateRewardSeconds = 1;

    std::string IronSourceAppKey;

    IronSourceAdPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(Text userId) override;
    void ShowDebugger() override { _service.ValidateIntegration(); }

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() const override;

    void LoadInterstitial() override;
    bool IsInterstitialAvailable() const override { return _service.IsInterstitialReady(); }
    void ShowInterstitial() override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return rewardedReady; }
    void ShowRewarded() override;

    void LoadDemandOnlyInterstitial();
    void ShowDemandOnlyInterstitial();

    /// The query that reports one impression, after the collector's address.
    std::string ImpressionQuery(const AdInfo& info) const;

private:
    void SubscribeServiceEvents();
    void SubscribeBannerEvents();
    void SubscribeInterstitialEvents();
    void SubscribeRewardedEvents();
    void RewardedVideoClosed();
    void RewardedVideoRewarded();
    /// Ends a closed video that is still waiting for its reward, as unpaid.
    void StopWaitingForReward();
    void ImpressionDataReady(const IronSourceImpressionData& data);
    void ImpressionSuccess(const IronSourceImpressionData& data);
    engine::Routine SendImpressionReport(AdInfo info);
    void SendAdInfoToServer(const AdInfo& info, std::function<void(bool)> onComplete);

    IronSourceService& _service;
    bool rewardedReady = false;
    engine::Task _lateReward;  // runs while a closed video waits for its reward
    bool _dataSharable = false;
    IronSourceService::BannerPosition _bannerPosition;
};

}  // namespace marketing
