#include <gtest/gtest.h>

#include "engine/core/FirstUse.h"
#include "engine/platform/Preferences.h"
#include "game/GameFixture.h"

namespace game {
namespace {

/// The loading screen reads and builds ahead what the levels use, so that none of it is done while a player plays.
class WarmupTest : public test::GameFixture {
protected:
    static std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& [kind, what] : engine::FirstUse().entries) lines.push_back(kind + " " + what);
        return lines;
    }

    /// Plays the level that is built to a win with a grown character, and comes back through its screens to the
    /// menu, where the next level is built.
    void PlayLevel() {
        Game().StartGameplay();
        ASSERT_TRUE(RunTo(32));
        for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
        ASSERT_TRUE(AwaitState(GameState::FinishSuccess));
        app.Advance(2);
        Game().FullyFinishGameplay();
        app.Frames(3);
        if (State() == GameState::Home) Game().ExitHome();  // some level numbers open the home first
        ASSERT_EQ(State(), GameState::Menu);
        app.Frames(3);
    }
};

TEST_F(WarmupTest, WatchingStartsWhenTheLoadingScreenIsDone) {
    engine::Prefs().SetString("nickname", "Tester");
    engine::CurrentScene().Load("Main");
    app.Frames(3);
    EXPECT_EQ(State(), GameState::Loading);
    EXPECT_FALSE(engine::FirstUse().watching);
    ASSERT_TRUE(AwaitState(GameState::Menu, 10));
    EXPECT_TRUE(engine::FirstUse().watching);
    EXPECT_FALSE(engine::FirstUse().logged);
}

TEST_F(WarmupTest, LevelsAndTheirScreensReadAndBuildNothingForTheFirstTime) {
    Boot();
    int choices = 0;
    Gameplay().OnChooseDoorEntered.Subscribe(&Game(), [&] { ++choices; });
    for (int level = 0; level < 3; ++level) PlayLevel();

    EXPECT_GT(choices, 0) << "no choice door was entered, so the pickups of another character were never needed";
    EXPECT_THAT(Logged(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game
