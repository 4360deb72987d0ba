/*
 * The same key press is sent to a game with the debug flag and to one without it, in the middle of
 * a run. Only the first may leave the level and raise the total level count.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "game/GameFixture.h"

namespace game {
namespace {

/// Space ends the run at once, for whoever has the developer keys.
void PressSpace(test::TestApp& app) {
    engine::Input().Push(engine::KeyEvent{engine::Key::Space});
    app.Frames(2);
}

class PlayerKeysTest : public test::GameFixture {};

TEST_F(PlayerKeysTest, SpaceDoesNotSkipTheLevel) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    const int level = Levels().GetTotalLevelCount();

    PressSpace(app);
    // A whole second passes before the checks, so that a skip that comes late would be noticed
    // too.
    app.Advance(1);

    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_TRUE(Controller().isMoving);
    EXPECT_EQ(Levels().GetTotalLevelCount(), level);
}

class DeveloperKeysTest : public test::GameFixture {
protected:
    // The flag has to go through the constructor, before the fixture starts the game.
    DeveloperKeysTest() : GameFixture(true) {}
};

TEST_F(DeveloperKeysTest, SpaceSkipsTheLevelWithDebug) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    const int level = Levels().GetTotalLevelCount();

    PressSpace(app);

    EXPECT_TRUE(AwaitState(GameState::Menu, 5));
    EXPECT_EQ(Levels().GetTotalLevelCount(), level + 1);
}

}  // namespace
}  // namespace game
