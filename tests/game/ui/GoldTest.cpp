/*
 * Checks that gold is stored the moment it is earned, while the counters on screen catch up later
 * and come to rest on the right amount. The tests show a panel directly, raise the event or press
 * the button that pays, read the store at once, and then advance time until the counting is over.
 * The reward test does this for each way an advert can end.
 */
#include "engine/ui/Button.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/panels/TiktokLiveController.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {
namespace {

class GoldTest : public test::ScreensFixture {
protected:
    GameplayPanel& Hud() const { return *Ui().gameplayPanel; }
    widgets::CurrencyHudWidget& Viewers() const { return *Hud().liveHudWidget; }
};

TEST_F(GoldTest, AnEmojiOfAGoodDoorStoresItsGoldBeforeTheCoinsLand) {
    Boot();
    SetStoredGold(40);
    Ui().ShowPanel(Hud());
    // Store and counter both start at 40, so one good emoji must bring each of them to 50.
    Hud().SetCurrency(40);

    Hud().StartLive(true);
    Hud().tiktokLiveController->OnLiveEmojiPopped(engine::Vec2(200, 400));
    EXPECT_EQ(StoredGold(), 50);
    EXPECT_LT(Hud().currencyHudWidget->CurrencyAmount(), 50) << "the coins are still in the air";

    Hud().StartLive(false);
    Hud().tiktokLiveController->OnLiveEmojiPopped(engine::Vec2(200, 400));
    // This gives the first coins time to land, so a final 50 shows both that they arrived and that
    // the second emoji added nothing.
    app.Advance(3);
    EXPECT_EQ(StoredGold(), 50) << "a bad door's emoji pays nothing";
    EXPECT_EQ(Hud().currencyHudWidget->CurrencyAmount(), 50);
}

TEST_F(GoldTest, TheViewerCounterRestsOnTheMultipliedLiveCountWhateverInterruptsIt) {
    // Stored before the boot, this makes each live count show threefold: 10 becomes 30.
    engine::Prefs().SetInt("LevelStartingLiveCountUI", 3);
    Boot();
    Ui().ShowPanel(Hud());
    Hud().SetLive(10);
    EXPECT_EQ(Viewers().CurrencyAmount(), 30);

    Hud().AddLive(40);
    app.Advance(0.1f);
    // AddLive takes the new count, not a difference: 20 after 40 gives 20 * 3 = 60.
    Hud().AddLive(20);  // while the count toward 120 runs
    app.Advance(0.1f);
    EXPECT_EQ(Hud().LiveCountOnLevel(), 60);
    // A door takes a difference, multiplied as well: 60 - 5 * 3 = 45. The later +10 likewise turns
    // 75 into 105.
    Hud().ChangeLiveWhileDoor(-5, 0.5f);  // and a door, while that count runs
    EXPECT_EQ(Hud().LiveCountOnLevel(), 45);
    app.Advance(0.1f);
    Hud().AddLive(25);  // the run goes on before the door's count has ended
    app.Advance(3);
    EXPECT_EQ(Viewers().CurrencyAmount(), 75);
    EXPECT_EQ(Hud().LiveCountOnLevel(), 75);

    Hud().ChangeLiveWhileDoor(10, 0.5f);
    app.Advance(1);
    EXPECT_EQ(Viewers().CurrencyAmount(), 105);
    EXPECT_EQ(Hud().LiveCountOnLevel(), 105);
}

class SuccessRewardTest : public GoldTest, public testing::WithParamInterface<test::Advert> {};

// A rewarded video that fails or is closed early pays the plain gold, as the decline does.
TEST_P(SuccessRewardTest, TheRewardIsStoredAtOnceAndTheCounterComesToRestOnIt) {
    const bool watches = GetParam() == test::Advert::Earned;
    Boot();
    SetStoredGold(25);
    FinishSuccessPanel& success = *Ui().finishSuccessPanel;
    Ui().ShowPanel(success);
    const PointMultiplyChart& chart = *success.pointMultiplyChart;
    ASSERT_TRUE(AwaitTappable(chart.noThanksButton.Get()));
    const int levelGold = success.levelGoldCount;
    // With no level gold, every outcome would store the same 25 and the cases could not be told
    // apart.
    ASSERT_GE(levelGold, 10);

    Press(chart.rewardButton.Get());
    const int multiplier = chart.GetMultiplier();
    ASSERT_TRUE(EndAdvert(GetParam()));

    // With 20 level gold and a multiplier of 3, a watched advert leaves 25 + 60 = 85, and one
    // closed early or failed leaves 25 + 20 = 45.
    const int expected = 25 + (watches ? multiplier : 1) * levelGold;
    EXPECT_EQ(StoredGold(), expected);
    // The counter must still lag behind here, which shows that the gold was stored without waiting
    // for the animation.
    EXPECT_LT(success.currencyPanel->CurrencyAmount(), expected);
    EXPECT_FALSE(CanPress(chart.rewardButton.Get())) << "the reward is taken only once";
    app.Advance(3.5f);
    EXPECT_EQ(success.currencyPanel->CurrencyAmount(), expected);
    EXPECT_GT(success.leaderBoardPanel->alpha, 0) << "the screen went on to the leaderboard";
}

INSTANTIATE_TEST_SUITE_P(Adverts, SuccessRewardTest,
                         testing::Values(test::Advert::Earned, test::Advert::ClosedEarly, test::Advert::Failed));

}  // namespace
}  // namespace game
