/*
 * Takes each offer of a rewarded video through three endings: watched, closed early and failed.
 * Every test opens its screen, presses the video button, ends the advert with the parameter, and
 * lets Watches choose between the rewarded and the plain result. The last checks then make sure
 * that the player can still leave or go on.
 */
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/home/HomeUpgradeItem.h"
#include "game/ui/home/ItemUI.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/panels/FinishFailPanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/store/StorePanel.h"

namespace game {
namespace {

// Every screen that offers a rewarded video gives the plain outcome when it fails or is closed early, and keeps a way
// on.
class RewardedTest : public test::ScreensFixture, public testing::WithParamInterface<test::Advert> {
protected:
    // Closing early and failing count the same: both must give no reward.
    bool Watches() const { return GetParam() == test::Advert::Earned; }
};

TEST_P(RewardedTest, FailureScreen) {
    Boot();
    Game().StartGameplay();
    app.Advance(1);
    Game().GameplayController_OnGameplayFinished(false);
    ASSERT_EQ(State(), GameState::FinishFail);
    FinishFailPanel& panel = *Ui().finishFailPanel;
    ASSERT_TRUE(AwaitTappable(panel.checkPointContinue.Get()));

    Press(panel.checkPointContinue.Get());
    // Lets more than the full countdown pass under the video, so a countdown that kept running
    // would have retried by now.
    app.Advance(panel.countDownTime + 1);  // the video is still up when the countdown ends
    EXPECT_EQ(State(), GameState::FinishFail) << "the countdown did not retry";
    ASSERT_TRUE(EndAdvert(GetParam()));
    app.Frames(2);
    if (Watches()) {
        EXPECT_NE(State(), GameState::FinishFail) << "the run goes on";
        return;
    }
    EXPECT_EQ(State(), GameState::FinishFail);
    // A second full countdown shows that it stays off after the video, leaving the choice to the
    // player.
    app.Advance(panel.countDownTime + 1);
    EXPECT_EQ(State(), GameState::FinishFail) << "nor does it retry later";
    EXPECT_TRUE(CanPress(panel.checkPointContinue.Get()));
    Press(panel.checkPointRetry.Get());
    EXPECT_TRUE(AwaitState(GameState::Menu, 5));
}

TEST_P(RewardedTest, Leaderboard) {
    Boot();
    FinishSuccessPanel& success = *Ui().finishSuccessPanel;
    Leaderboard& board = *success.leaderBoard;
    Ui().ShowPanel(success);
    success.ShowLeaderBoard();
    ASSERT_TRUE(AwaitTappable(board.rewardButton.Get()));
    // Asked for before the press, while the player still stands at the starting rank.
    const int climb = board.CalculateRiseUpCount(Watches());

    bool completed = false;
    // Subscribed before the press, so that the end of the climb cannot be missed.
    board.UpdateCompleted.Subscribe(&board, [&] { completed = true; });
    Press(board.rewardButton.Get());
    EXPECT_FALSE(CanPress(board.noThanksButton.Get())) << "the choice is made once";
    ASSERT_TRUE(EndAdvert(GetParam()));
    ASSERT_TRUE(app.AdvanceUntil([&] { return completed; }, 20));
    // A new game starts at rank 2000 and climbing lowers the number: a climb of 100 would leave
    // 1900.
    EXPECT_EQ(engine::Prefs().GetInt("Rank"), 2000 - climb);
    EXPECT_TRUE(AwaitState(GameState::Menu, 5)) << "the game went on to the next level";
}

TEST_P(RewardedTest, HomeItem) {
    Boot();
    // No gold was stored before Boot, so the locked item cannot be bought and the video is the way
    // to it.
    HomeItem* locked = GoHomeToItem(false);
    ASSERT_NE(locked, nullptr);
    HomeItem& item = *locked;
    ASSERT_TRUE(CanPress(item.itemUI->rewardButton.Get())) << "with no gold, the video is offered";

    Press(item.itemUI->rewardButton.Get());
    ASSERT_TRUE(EndAdvert(GetParam()));
    EXPECT_EQ(item.IsUnlocked(), Watches());
    // The video pays for the item itself, so the gold stays at zero in all three cases.
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_TRUE(CanPress(Ui().homePanel->exitButton.Get()));
}

TEST_P(RewardedTest, HomeVariant) {
    Boot();
    // True asks for an item that is already unlocked, since variants are offered only for those.
    HomeItem* unlocked = GoHomeToItem(true);
    ASSERT_NE(unlocked, nullptr);
    HomeItem& item = *unlocked;
    HomeManager& home = *Game().homeManager;
    home.OnItemSelected(item);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !home.isCamMoving; }, 5));
    HomePanel& panel = *Ui().homePanel;
    ASSERT_GE(panel.activeItems.size(), 2u);
    // Picks the second variant first; the panel's video button then applies to it.
    Press(panel.activeItems[1]->upgradeButton.Get());
    ASSERT_TRUE(CanPress(panel.rewardButton.Get()));

    Press(panel.rewardButton.Get());
    ASSERT_TRUE(EndAdvert(GetParam()));
    EXPECT_EQ(item.upgrades[1].IsOwned(), Watches());
    EXPECT_EQ(StoredGold(), 0);
    // Going back ends the preview. A variant that was not earned must give way to number 0 again,
    // which could not be told while the panel was still open.
    Press(panel.backButton.Get());
    ASSERT_TRUE(app.AdvanceUntil([&] { return !home.isCamMoving; }, 5));
    EXPECT_EQ(item.GetActiveItemIndex(), Watches() ? 1 : 0) << "the room shows what is in use";
    EXPECT_TRUE(CanPress(panel.exitButton.Get()));
}

TEST_P(RewardedTest, Store) {
    SetStoredGold(30);
    Boot();
    Ui().OpenStore();
    StorePanel& store = *Ui().storePanel;
    app.Advance(0.5f);
    Press(store.rewardButton.Get());
    ASSERT_TRUE(EndAdvert(GetParam()));
    // The video is worth 100 gold here: 30 becomes 130 when watched and stays 30 otherwise.
    EXPECT_EQ(StoredGold(), Watches() ? 130 : 30);
    Press(store.closeButton.Get());
    app.Frames(2);
    EXPECT_TRUE(Ui().menuPanel->IsShown());
}

// Three endings for each of the five tests above make 15 cases.
INSTANTIATE_TEST_SUITE_P(Adverts, RewardedTest,
                         testing::Values(test::Advert::Earned, test::Advert::ClosedEarly, test::Advert::Failed));

}  // namespace
}  // namespace game
