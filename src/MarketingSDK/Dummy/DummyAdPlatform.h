#pragma once

#include "MarketingSDK/Core/Ads/AdPlatformBase.h"
#include "MarketingSDK/Dummy/PlaceholderAds.h"

namespace marketing {

/// Always has an advert. It shows a placeholder when the settings ask for one; otherwise each advert is over at once,
/// with its reward earned.
class DummyAdPlatform : public AdPlatformBase {
public:
    using AdPlatformBase::AdPlatformBase;

    static constexpr const char* BannerAdUnitID = "DummyBanner";
    static constexpr const char* InterstitialAdUnitID = "DummyInterstitial";
    static constexpr const char* RewardedAdUnitID = "DummyRewarded";

    void Initialize(bool dataSharable) override;

    void LoadBanner() override {}
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override { OnInterstitialLoaded(InterstitialAdUnitID, true); }
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial() override;

    void LoadRewarded() override { OnRewardedLoaded(RewardedAdUnitID, true); }
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override;

private:
    engine::Ref<DummyBannerAd> _dummyBannerAd;
    engine::Ref<DummyInterstitialAd> _dummyInterstitialAd;
    engine::Ref<DummyRewardedAd> _dummyRewardedAd;
};

}  // namespace marketing
