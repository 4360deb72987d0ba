/*
 * These tests drive the game's state changes directly and watch them through its events, the
 * stored preferences and the clock. They cover when the home screen opens, how the vibration
 * setting is read and written, what going offline does, and where a restart after a loss leads.
 * Tests that depend on a stored value write it before the game starts or before the step that
 * reads it.
 */
#include <gtest/gtest.h>

#include "MarketingSDK/Core/SDKLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/GameFixture.h"

namespace game {
namespace {

class GameManagerTest : public test::GameFixture {
protected:
    int HomeEntries() const { return homeEntries; }

    void CountHomeEntries() {
        // Adds 1 for each entry to the home and 0 for other states, from the moment of
        // subscribing.
        Game().OnGameStateChanged.Subscribe(
            &Game(), [this](GameState, GameState entered) { homeEntries += entered == GameState::Home; });
    }

    int homeEntries = 0;
};

TEST_F(GameManagerTest, TheHomeOpensAtItsLevelsOnlyAfterALevelWasStarted) {
    engine::Prefs().SetInt("TotalLevelCount", 3);
    Boot();
    CountHomeEntries();
    // No level has been started since the boot, so this way into the menu must leave the home
    // closed even at level 3.
    Game().ChangeCurrentGameState(GameState::Menu);
    EXPECT_EQ(HomeEntries(), 0);

    // A lost level that is tried again comes back to the menu at the same home level
    Game().StartGameplay();
    Game().RetryGameplay(false);
    EXPECT_EQ(State(), GameState::Home);
    Game().ExitHome();
    Game().StartGameplay();
    Game().RetryGameplay(false);
    EXPECT_EQ(HomeEntries(), 2);
    Game().ExitHome();

    // Level 4 is not one of the home's levels, so the same start and retry now end in the menu and
    // the count stays at 2.
    engine::Prefs().SetInt("TotalLevelCount", 4);
    Game().StartGameplay();
    Game().RetryGameplay(false);
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(HomeEntries(), 2);
}

TEST_F(GameManagerTest, EveryStateChangeIsAnnouncedEvenToTheSameState) {
    Boot();
    int announced = 0;
    // The handler also checks that the old and new state are the same, so a change that is
    // announced but goes elsewhere fails too.
    Game().OnGameStateChanged.Subscribe(&Game(), [&](GameState from, GameState to) {
        ++announced;
        EXPECT_EQ(from, GameState::Menu);
        EXPECT_EQ(to, GameState::Menu);
    });
    Game().ChangeCurrentGameState(GameState::Menu);
    Game().ChangeCurrentGameState(GameState::Menu);
    EXPECT_EQ(announced, 2);
}

TEST_F(GameManagerTest, VibrationIsOnOnlyForAStoredOne) {
    for (const auto& [stored, enabled] : {std::pair(1, true), std::pair(0, false), std::pair(2, false)}) {
        engine::Prefs().SetInt("IsVibrationEnabled", stored);
        // The setting is read while the game starts, so each stored value needs a reboot to take
        // effect. A 2 must read as off, which means that only exactly 1 is on.
        Reboot();
        EXPECT_EQ(Game().IsVibrationEnabled(), enabled) << stored;
        EXPECT_EQ(engine::Device().hapticsEnabled, enabled) << stored;
    }
    Game().SetVibrationEnabled(false);  // over the stored 2, which already reads as off
    EXPECT_EQ(engine::Prefs().GetInt("IsVibrationEnabled"), 0);
    Game().SetVibrationEnabled(true);
    EXPECT_EQ(engine::Prefs().GetInt("IsVibrationEnabled"), 1);
    EXPECT_TRUE(engine::Device().hapticsEnabled);
}

TEST_F(GameManagerTest, AnOfflineDeviceStopsTheGameClockUntilItIsBack) {
    Boot();
    std::vector<bool> announced;
    Game().OnInternetStateChanged.Subscribe(&Game(), [&](bool online) { announced.push_back(online); });
    Game().UpdateInternetState(false);  // it starts as offline, until a check has begun
    EXPECT_TRUE(announced.empty());
    Game().UpdateInternetState(true);
    Game().UpdateInternetState(false);
    EXPECT_EQ(engine::Time().scale, 0);
    // A repeat of the same state is not announced: five calls lead to three entries, online,
    // offline, online.
    Game().UpdateInternetState(false);
    Game().UpdateInternetState(true);
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

TEST_F(GameManagerTest, ARestartAtTheCheckPointGoesOnFromThereWithoutASecondStart) {
    StartLevel("LINES,LINES,LINES");
    // The level event lines are counted from the log, which has to let info messages through for
    // that.
    marketing::SDKLog::SetLogLevel(marketing::LogLevel::Info);
    ASSERT_TRUE(RunTo(105));
    ASSERT_TRUE(Player().IsCheckpointActive());
    // Drops the line of the level's start, so that what is counted below comes after it.
    app.log.Clear();
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));

    Game().RestartOnCheckPoint();
    EXPECT_EQ(State(), GameState::Gameplay);
    // The loss was just past 105; a place beyond 85 shows that the run goes on from the checkpoint
    // and not from the beginning.
    EXPECT_GT(Player().node().Position().z, 85);
    app.Advance(2);
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));
    EXPECT_EQ(app.log.Count("Sending level event with"), 2);  // two losses, and no second start
}

TEST_F(GameManagerTest, ARestartWithoutACheckPointBuildsTheLevelAgain) {
    StartLevel("LINES,LINES,LINES");
    // At 40 the checkpoint has not been reached, unlike at 105 in the test above.
    ASSERT_TRUE(RunTo(40));
    const int index = Levels().currentLevelIndex;
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));

    Game().RestartOnCheckPoint();
    // Without a checkpoint the player waits in the menu at the start of the same level, and play
    // does not resume by itself.
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(Levels().currentLevelIndex, index);
    EXPECT_LT(Player().node().Position().z, 1);
}

}  // namespace
}  // namespace game
