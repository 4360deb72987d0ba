/*
 * Plays the placeholder adverts and the message panel as a player would, on a stepped app with the
 * SDK started. A test asks the SDK for an advert or a message, finds its view in the scene, and
 * then taps a button or lets time pass. The checks join the callback's answer, the view's state
 * and the engine's time scale, which the full-screen adverts set to 0 and restore.
 */
#include "MarketingSDK/Core/UI/InfoDialogPanel.h"
#include "MarketingSDK/Dummy/PlaceholderAds.h"
#include "SdkTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace test {
namespace {

class PlaceholderAdsTest : public SdkTest {
protected:
    PlaceholderAdsTest() {
        DefineSettings({{"ShowDummyAds", true}, {"DiscardInterstitialCooldown", true}});
        StartSdk();
    }

    template <class View>
    View& Shown() {
        // Search::All is needed because a view may still be inactive: the banner is found this way
        // before it is shown.
        View* view = engine::CurrentScene().Find<View>(engine::Search::All);
        EXPECT_NE(view, nullptr);
        return *view;
    }

    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->node().IsActiveInHierarchy());
        app.Tap(button->node().Get<engine::UiRect>()->ScreenRect().Center());
    }
};

TEST_F(PlaceholderAdsTest, AnInterstitialStopsTheGameUntilItIsClosed) {
    int completed = 0;
    marketing::MarketingSDK::Ads().ShowInterstitial([&] { ++completed; }, "test", "screen");
    auto& view = Shown<marketing::DummyInterstitialAd>();
    EXPECT_EQ(engine::Time().scale, 0);
    const double gameTime = engine::Time().now;
    // One second of real time passes while the game clock stands still, which shows that a scale
    // of 0 really stops it.
    app.Advance(1);
    EXPECT_EQ(engine::Time().now, gameTime);
    EXPECT_EQ(completed, 0);
    TapButton(view.closeButton);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_FALSE(view.node().IsActiveInHierarchy());
}

TEST_F(PlaceholderAdsTest, ARewardedAdvertPaysOnlyWhenClaimed) {
    std::vector<bool> answers;
    marketing::MarketingSDK::Ads().ShowRewarded([&](bool earned) { answers.push_back(earned); }, "test", "screen");
    auto& view = Shown<marketing::DummyRewardedAd>();
    EXPECT_EQ(engine::Time().scale, 0);
    TapButton(view.closeButton);
    EXPECT_EQ(engine::Time().scale, 1);

    marketing::MarketingSDK::Ads().ShowRewarded([&](bool earned) { answers.push_back(earned); }, "test", "screen");
    // The second request brings back the same view object, so the reference taken before is still
    // good. Closing gave false, claiming gives true.
    TapButton(view.claimButton);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine::Time().scale, 1);
}

TEST_F(PlaceholderAdsTest, TheBannerShowsAtTheBottomWhenAskedFor) {
    auto& banner = Shown<marketing::DummyBannerAd>();
    EXPECT_FALSE(banner.node().IsActiveInHierarchy());
    marketing::MarketingSDK::Ads().ShowBanner("menu");
    app.Frames();
    EXPECT_TRUE(banner.node().IsActiveInHierarchy());
    EXPECT_LT(banner.backgroundImage->node().Get<engine::UiRect>()->ScreenRect().y, 1);
}

TEST_F(PlaceholderAdsTest, AUserMessageFadesInAndOutOnRealTime) {
    marketing::InfoDialogPanel& panel = Shown<marketing::InfoDialogPanel>();
    marketing::MarketingSDK::Instance->ShowInfoDialogPanel("No ads available yet");
    engine::Time().scale = 0;
    // Each call adds to the time already passed, so the checks fall at 0.2, 0.7, 1.3 and 2.3
    // seconds and cannot be reordered. Half alpha at 0.2 seconds means a fade-in of about 0.4.
    const auto alphaAt = [&](float seconds) {
        app.Advance(seconds);
        return panel.infoMessagePanel->alpha;
    };
    EXPECT_NEAR(alphaAt(0.2f), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(alphaAt(0.5f), 1);
    EXPECT_FLOAT_EQ(alphaAt(0.6f), 1);
    EXPECT_FLOAT_EQ(alphaAt(1), 0);
    EXPECT_EQ(panel.infoMessageText->text, "No ads available yet");
}

}  // namespace
}  // namespace test
