/*
 * A level may end only once, whatever reaches the player afterwards. The tests bring about a win
 * or a loss, send further losses and live changes after it, and then count the states entered and
 * the level events logged.
 */
#include <gtest/gtest.h>

#include "MarketingSDK/Core/SDKLog.h"
#include "game/GameFixture.h"

namespace game {
namespace {

constexpr std::string_view kLevelEventLine = "Sending level event with";

class LevelEndTest : public test::GameFixture {
protected:
    /// Counts the states the game enters from here on.
    void CountStates() {
        Game().OnGameStateChanged.Subscribe(&Game(), [this](GameState, GameState entered) { ++entries[entered]; });
        marketing::SDKLog::SetLogLevel(marketing::LogLevel::Info);
        // Clearing the log here leaves out the event of the level's start, so one line is the end
        // alone.
        app.log.Clear();
    }

    std::map<GameState, int> entries;
};

TEST_F(LevelEndTest, TwoLossesInOneFrameEndTheLevelOnce) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(35));
    CountStates();

    // No frame passes between these three calls, so the second and third arrive before the game
    // has had a step to act on the first.
    Player().PlayerFailed();
    Visuals().GotItem(-1000);
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));
    app.Advance(5);

    EXPECT_EQ(entries[GameState::FinishFail], 1);
    // Reading a missing key of the map adds it, so this size holds only while no other state has
    // been looked up first.
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(app.log.Count(kLevelEventLine), 1);
}

TEST_F(LevelEndTest, ALiveChangeAfterAWinChangesNothing) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
    CountStates();
    ASSERT_TRUE(AwaitState(GameState::FinishSuccess));
    ASSERT_TRUE(Player().HasLevelEnded());

    // Either of these would lose a level still being played; after the win they must add neither a
    // state nor an event.
    Visuals().GotItem(-1000);
    Player().PlayerFailed();
    app.Advance(5);

    EXPECT_EQ(State(), GameState::FinishSuccess);
    EXPECT_EQ(entries[GameState::FinishSuccess], 1);
    EXPECT_EQ(entries[GameState::FinishFail], 0);
    EXPECT_EQ(app.log.Count(kLevelEventLine), 1);
}

}  // namespace
}  // namespace game
