/*
 * Counts the rating requests in the log over wins at chosen level numbers. The first win at level
 * 3 or later asks, and no later win does, even after a reboot.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/GameFixture.h"

namespace game {
namespace {

class RateUsTest : public test::GameFixture {
protected:
    /// Wins the current level at this level number, and goes on to the next.
    void WinAt(int level) {
        // Written before the level starts, so the win counts for this number whatever the wins
        // before it left.
        engine::Prefs().SetInt("TotalLevelCount", level);
        StartLevel("LINES");
        ASSERT_TRUE(RunTo(32));
        for (int step = 0; step < 3; ++step) Visuals().GotItem(200);
        ASSERT_TRUE(AwaitState(GameState::FinishSuccess));
    }

    int Requests() const { return app.log.Count("Show rate popup"); }
};

TEST_F(RateUsTest, TheFirstWinFromLevelThreeAsksForARatingOnceForGood) {
    WinAt(1);
    WinAt(2);
    EXPECT_EQ(Requests(), 0);
    WinAt(3);
    EXPECT_EQ(Requests(), 1);
    WinAt(4);
    // The log keeps its lines over the reboot, so the count stays 1 only if the game remembers
    // that it has asked.
    Reboot();
    WinAt(5);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(RateUsTest, ALossNeverAsks) {
    // Level 5 is high enough for a win to ask, so only the loss can be what keeps the request
    // away.
    engine::Prefs().SetInt("TotalLevelCount", 5);
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace game
