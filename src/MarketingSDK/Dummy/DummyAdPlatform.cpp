/*
 * Plays out adverts without a network. A full-screen advert reports its start first; its end comes
 * through the finish callback, from the placeholder when it closes or at once when there is none.
 * The placeholders are created only if the settings ask for them during Initialize, so each use
 * checks its reference.
 */
#include "MarketingSDK/Dummy/DummyAdPlatform.h"

#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/UI/Screens.h"

namespace marketing {

void DummyAdPlatform::Initialize(bool) {
    if (Settings.ShowDummyAds) {
        _dummyBannerAd = CreateScreen<DummyBannerAd>(Settings.DummyBannerAdPrefab);
        _dummyInterstitialAd = CreateScreen<DummyInterstitialAd>(Settings.DummyInterstitialAdPrefab);
        _dummyRewardedAd = CreateScreen<DummyRewardedAd>(Settings.DummyRewardedAdPrefab);
    }
    InitializeFinished();
}

void DummyAdPlatform::ShowBanner() {
    OnBannerShowed(BannerAdUnitID);
    if (_dummyBannerAd) _dummyBannerAd->ShowAd(150);
}

void DummyAdPlatform::HideBanner() {
    if (_dummyBannerAd) _dummyBannerAd->HideAd();
}

void DummyAdPlatform::ShowInterstitial() {
    OnInterstitialShowed(InterstitialAdUnitID);
    // The argument is ignored: an interstitial has no reward, so its end is reported alike with
    // and without a placeholder.
    const auto finish = [this](bool) { OnInterstitialClosed(InterstitialAdUnitID, true); };
    _dummyInterstitialAd ? _dummyInterstitialAd->ShowAd(finish) : finish(false);
}

void DummyAdPlatform::ShowRewarded() {
    OnRewardedShowed(RewardedAdUnitID);
    const auto finish = [this](bool earned) { RewardedShowFinished(RewardedAdUnitID, true, earned); };
    _dummyRewardedAd ? _dummyRewardedAd->ShowAd(finish) : finish(true);
}

}  // namespace marketing
