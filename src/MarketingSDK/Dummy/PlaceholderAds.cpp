/*
 * Shows placeholder adverts by switching their nodes on and off. For a full-screen one, ShowAd
 * stores the callback and stops game time; each button leads to Close, which starts time again,
 * hides the screen and reports whether the reward was earned. The rewarded screen adds its claim
 * button and reuses the rest.
 */
#include "MarketingSDK/Dummy/PlaceholderAds.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace marketing {

void DummyBannerAd::Describe(engine::Fields<DummyBannerAd>& f) {
    f("backgroundImage", &DummyBannerAd::backgroundImage);
}

void DummyBannerAd::ShowAd(float height) {
    node().SetActive(true);
    if (height != 0) backgroundImage->rect().size.y = height;
}

void DummyBannerAd::HideAd() { node().SetActive(false); }

void DummyInterstitialAd::Describe(engine::Fields<DummyInterstitialAd>& f) {
    f("closeButton", &DummyInterstitialAd::closeButton);
}

void DummyInterstitialAd::ShowAd(std::function<void(bool)> closeCallback) {
    _closeCallback = std::move(closeCallback);
    node().SetActive(true);
    engine::Time().scale = 0;
}

void DummyInterstitialAd::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { Close(false); });
    node().SetActive(false);
}

void DummyInterstitialAd::Close(bool earned) {
    engine::Time().scale = 1;
    node().SetActive(false);
    // The stored callback is emptied before it runs, so it may show the next advert and store a
    // new one without losing it. A second Close reports nothing.
    if (_closeCallback) std::exchange(_closeCallback, nullptr)(earned);
}

void DummyRewardedAd::Describe(engine::Fields<DummyRewardedAd>& f) {
    f.Base<DummyInterstitialAd>()("claimButton", &DummyRewardedAd::claimButton);
}

void DummyRewardedAd::OnCreate() {
    claimButton->OnClick.Subscribe(this, [this] { Close(true); });
    DummyInterstitialAd::OnCreate();
}

}  // namespace marketing
