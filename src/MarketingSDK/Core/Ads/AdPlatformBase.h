#pragma once

#include "MarketingSDK/Core/Ads/AdInfo.h"
#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

/// An advert service. It reports each step by raising one of its events, on the main thread.
class AdPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<AdPlatformBase>;
    using PlatformBase::PlatformBase;

    bool IsRewardedActive = false;
    bool IsRewardEarned = false;

    // The text is the ad unit, and the flag says whether the step succeeded.
    engine::Event<Text> OnBannerLoadRequest, OnBannerShowed, OnBannerClicked;
    engine::Event<Text> OnInterstitialLoadRequest, OnInterstitialShowed, OnInterstitialClicked;
    engine::Event<Text> OnRewardedLoadRequest, OnRewardedShowed, OnRewardedClicked;
    engine::Event<Text> OnInterstitialMissedOpportunity, OnRewardedMissedOpportunity;
    engine::Event<Text, bool> OnBannerLoaded, OnInterstitialLoaded, OnRewardedLoaded, OnInterstitialClosed;
    engine::Event<Text, bool, bool> OnRewardedClosed;  // last: whether the reward was earned
    engine::Event<Text, const AdInfo&> OnBannerImpression, OnInterstitialImpression, OnRewardedImpression;
    engine::Event<const AdInfo&> OnInterstitialImpressionReady, OnRewardedImpressionReady;

    virtual void SetUserId(Text /*userId*/) {}
    virtual void DrawDebugGui() {}
    virtual void ShowDebugger() {}

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// In pixels from the bottom of the screen; by default that of a standard banner.
    virtual float GetBannerHeight() const;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    /// Must be answered by a close or a missed opportunity, as must ShowRewarded.
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

protected:
    void RewardedShowStarted();
    void RewardEarned() { IsRewardEarned = true; }
    void RewardedShowFinished(Text adUnit, bool success, bool rewardEarned);
    static bool IsTablet();
};

}  // namespace marketing
