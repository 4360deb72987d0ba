/*
 * Checks that hidden panels and later stages take no taps, that the viewer multiplier grows with
 * wins, and that the failure screen retries by itself. TapEach sends taps through the app at
 * screen positions instead of calling the buttons, so whatever lies on top or blocks input has its
 * effect. The chart test needs no game, since it calls a static function.
 */
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/panels/FinishFailPanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"
#include "game/ui/panels/PointMultiplyChart.h"

namespace game {
namespace {

class PanelsTest : public test::ScreensFixture {
protected:
    /// Taps the middle of each button, and counts those that answered.
    int TapEach(const std::vector<engine::Ref<engine::Button>>& buttons) {
        int answered = 0;
        for (const auto& button : buttons) {
            const engine::Rect rect = button->node().Get<engine::UiRect>()->ScreenRect();
            // A button with its middle outside the safe area is neither tapped nor counted in
            // tapped.
            if (!engine::Screen().SafeArea().Contains(rect.Center())) continue;
            ++tapped;
            bool clicked = false;
            button->OnClick.Subscribe(&_owner, [&] { clicked = true; });
            app.Tap(rect.Center());
            // Unsubscribed within the same pass, because the callback refers to the local clicked.
            button->OnClick.Unsubscribe(&_owner);
            // Records the failure with the button's path and goes on, so one run names every
            // button that answered.
            if (clicked) ADD_FAILURE() << button->node().Path() << " took a click while hidden";
            answered += clicked;
        }
        return answered;
    }

    std::vector<engine::Ref<engine::Button>> ButtonsOf(const engine::Node& node) const {
        return node.GetAllInChildren<engine::Button>(engine::Search::All);
    }

    engine::Object _owner;  // of the test's subscriptions
    int tapped = 0;
};

TEST_F(PanelsTest, AHiddenPanelTakesNoClick) {
    Boot();
    Ui().HideAllPanels(false);
    app.Frames(2);
    for (const auto& panel : Ui().allPanels) {
        SCOPED_TRACE(panel->node().name);
        EXPECT_EQ(TapEach(ButtonsOf(panel->node())), 0);
    }
    // Without this the test would also pass if no button had been found or tapped.
    EXPECT_GT(tapped, 20);
    EXPECT_EQ(State(), GameState::Menu);
}

TEST_F(PanelsTest, TheLeaderboardTakesNoClickUntilItsStage) {
    Boot();
    FinishSuccessPanel& success = *Ui().finishSuccessPanel;
    Ui().ShowPanel(success);
    ASSERT_TRUE(AwaitTappable(success.pointMultiplyChart->noThanksButton.Get()));
    const Leaderboard& board = *success.leaderBoard;
    EXPECT_EQ(TapEach({board.rewardButton, board.noThanksButton}), 0);
    // Shows that both buttons lay on the screen and were really tapped.
    EXPECT_EQ(tapped, 2);
}

TEST_F(PanelsTest, AWonLevelRaisesTheViewerMultiplierAndALostOneKeepsIt) {
    Boot();
    // Reads the preference anew at each call, so it sees the stored value and not a cached one.
    const auto stored = [] { return engine::Prefs().GetInt("LevelStartingLiveCountUI"); };
    const int first = stored();
    ASSERT_GE(first, 1);
    // Switches the states directly, with no time passing, so a whole level is three calls.
    const auto play = [&](GameState result) {
        Game().ChangeCurrentGameState(GameState::Gameplay);
        Game().ChangeCurrentGameState(result);
        Game().ChangeCurrentGameState(GameState::Menu);
    };
    play(GameState::FinishSuccess);
    EXPECT_EQ(stored(), first + 1);
    play(GameState::FinishFail);
    EXPECT_EQ(stored(), first + 1);
    play(GameState::FinishSuccess);
    EXPECT_EQ(stored(), first + 2);
    Reboot();
    EXPECT_EQ(stored(), first + 2);
    EXPECT_EQ(Ui().gameplayPanel->levelInitialMultiplierForUILive, first + 2);
}

TEST_F(PanelsTest, TheFailureScreenRetriesByItselfWhenItsCountdownEnds) {
    Boot();
    // The second round shows that the countdown starts afresh each time the screen opens.
    for (int show = 0; show < 2; ++show) {
        Game().StartGameplay();
        app.Advance(1);
        Game().GameplayController_OnGameplayFinished(false);
        ASSERT_EQ(State(), GameState::FinishFail);
        const float countdown = Ui().finishFailPanel->countDownTime;
        // Stops half a second short of the end; the 1.5 seconds below cover the rest and a second
        // of slack.
        app.Advance(countdown - 0.5f);
        EXPECT_EQ(State(), GameState::FinishFail);
        EXPECT_TRUE(AwaitState(GameState::Menu, 1.5f)) << "show " << show;
    }
}

TEST(PointMultiplyChartTest, ZonesIncludeTheirOuterEdge) {
    // Angles past 180 count back from 360: 345 is 15 on the other side and gives 8, 316 is 44 and
    // gives 2. The edges 15 and 30 still belong to the inner zone, while 45 already gives 1.
    const std::vector<std::pair<float, int>> zones = {{0, 8},   {15, 8},    {-15, 8}, {15.1f, 4}, {30, 4},
                                                      {-30, 4}, {44.9f, 2}, {45, 1},  {-45, 1},   {90, 1},
                                                      {345, 8}, {330, 4},   {316, 2}, {200, 1},   {180, 1}};
    for (const auto& [degrees, multiplier] : zones) {
        EXPECT_EQ(PointMultiplyChart::MultiplierAt(degrees), multiplier) << degrees;
    }
}

}  // namespace
}  // namespace game
