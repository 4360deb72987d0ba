#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace marketing {

class DummyBannerAd : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage;

    static void Describe(engine::Fields<DummyBannerAd>& f);

    /// A height of 0 keeps the one it has.
    void ShowAd(float height);
    void HideAd();

    void OnCreate() override { HideAd(); }
};

/// Covers the screen and stops game time until it is closed.
class DummyInterstitialAd : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;

    static void Describe(engine::Fields<DummyInterstitialAd>& f);

    void ShowAd(std::function<void(bool earned)> closeCallback);

    void OnCreate() override;

protected:
    void Close(bool earned);

private:
    std::function<void(bool)> _closeCallback;
};

/// The same, with a button that earns the reward.
class DummyRewardedAd : public DummyInterstitialAd {
public:
    engine::Ref<engine::Button> claimButton;

    static void Describe(engine::Fields<DummyRewardedAd>& f);

    void OnCreate() override;
};

}  // namespace marketing
