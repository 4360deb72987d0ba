#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "MarketingSDK/Core/Ads/AdInfo.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

class AdPlatformBase;

/// The game's only door to adverts. Every show request completes exactly once, at once when nothing can be shown.
class AdManager : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName = "Tervalon.MarketingSDK.Dummy.Ads.DummyAdPlatform";
    /// Seconds of real time that a platform has to answer a show: twice the longest adverts, with their end cards.
    /// The real clock barely moves while the app is suspended, as when the player visits an advertised store.
    static constexpr float OpenRequestTimeLimit = 120;

    // The texts are the platform id, the ad unit and then, where there are more, the origin and the game screen.
    // A banner has no origin; an impression that is only ready has no platform id or ad unit.
    engine::Event<Text, Text> OnBannerLoadRequested, OnBannerLoaded;
    engine::Event<Text, Text, Text> OnBannerShowed, OnBannerClicked;
    engine::Event<Text, Text, Text, const AdInfo&> OnBannerImpression;
    engine::Event<Text, Text> OnInterstitialLoadRequested, OnInterstitialLoaded;
    engine::Event<Text, Text, Text, Text> OnInterstitialShowed, OnInterstitialClicked;
    engine::Event<Text, Text, Text, Text, AdFailReason> OnInterstitialShowFailed;
    engine::Event<Text, Text, Text, Text, const AdInfo&> OnInterstitialImpression;
    engine::Event<Text, Text, const AdInfo&> OnInterstitialImpressionReady;
    engine::Event<Text, Text> OnRewardedLoadRequested, OnRewardedLoaded;
    engine::Event<Text, Text, Text, Text> OnRewardedShowed, OnRewardedClicked, OnRewardedRewardEarned;
    engine::Event<Text, Text, Text, Text, AdFailReason> OnRewardedShowFailed;
    engine::Event<Text, Text, Text, Text, const AdInfo&> OnRewardedImpression;
    engine::Event<Text, Text, const AdInfo&> OnRewardedImpressionReady;

    AdManager(engine::Object& monoHandler, marketing::Settings& settings);
    ~AdManager() override;

    bool IsDummy() const;
    bool IsInitialized() const;

    void ShowInterstitial(std::function<void()> completeCallback, Text adOrigin = "", Text gameScreen = "");
    bool IsInterstitialAvailable() const;
    bool InterstitialEnabled() const { return _interstitialEnabled; }
    void EnableInterstitial();
    void DisableInterstitial() { _interstitialEnabled = false; }

    /// Seconds of real time after an interstitial, an earned reward or the app's start.
    float InterstitialCooldown() const { return _interstitialCooldown; }
    float InterstitialCooldownLeft() const;
    void SetInterstitialCooldown(float seconds);
    void ResetInterstitialCooldown();

    void ShowRewarded(std::function<void(bool rewarded)> completeCallback, Text origin = "", Text gameScreen = "");
    bool IsRewardedAvailable() const;

    bool BannerEnabled() const { return _bannerEnabled; }
    void EnableBanner();
    void DisableBanner();
    void LoadBanner();
    void ShowBanner(Text gameScreen);
    void HideBanner();
    float GetBannerHeight() const;

    void ShowDebugger();
    void SetUserId(Text userId);

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    void HandlePause(bool paused) override;
    void DrawDebugGui() override;

private:
    /// What is kept of a full-screen format.
    struct Format {
        std::string origin, gameScreen;  // of the last request
        int retryAttempt = 0;
        engine::Task timeLimit;  // of the open request
        bool expired = false;    // the last request ran out of time, and the platform has yet to answer it
    };

    void OnDataSharableChanged(bool dataSharable) override;
    void FollowBanner();
    void FollowInterstitial();
    void FollowRewarded();
    /// Repeats a platform's event with the platform id, the origin and the game screen.
    template <class... Args>
    void RelayPlaced(engine::Event<Text, Args...>& from, const Format& format,
                     engine::Event<Text, Text, Text, Text, Args...>& to);
    void OnPlatformReady();
    void LoadInterstitial();
    void LoadRewarded();
    void AdPlatform_OnInterstitialLoaded(Text adUnit, bool success);
    void AdPlatform_OnRewardedLoaded(Text adUnit, bool success);
    void EndInterstitial(Text adUnit, std::optional<AdFailReason> failure);
    void EndRewarded(Text adUnit, std::optional<AdFailReason> failure, bool rewardEarned);
    /// Past the time limit, the open request of the format completes as not shown.
    void LimitOpenRequest(Format& format, std::function<void()> completeAsNotShown);
    bool IsInterstitialCooldownFinished() const;
    bool IsRequestOpen() const { return _interstitialCompleteCallback || _rewardedCompleteCallback; }
    Text PlatformID() const;

    std::unique_ptr<AdPlatformBase> adPlatform;
    float _interstitialCooldown = 30;
    double _interstitialLastShowTime = 0;
    bool _interstitialEnabled = true;
    bool _bannerEnabled = true;
    bool _consentPending = false;  // it changed while the platform was starting
    // Each is set exactly while its request is open.
    std::function<void()> _interstitialCompleteCallback;
    std::function<void(bool)> _rewardedCompleteCallback;
    std::string _bannerGameScreen;
    Format _interstitial, _rewarded;
};

}  // namespace marketing
