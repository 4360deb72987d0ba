#include "game/minigames/MilkMiniGameDoor.h"
#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

struct Play {
    const char* stage;
    std::vector<bool> taps;  // hit or miss, one for each tap that the game asks for
    bool won;
    float fps;
};

class MiniGameTest : public SceneFixture, public ::testing::WithParamInterface<Play> {};

TEST_P(MiniGameTest, TheTapsDecideAndTheRunGoesOn) {
    const Play& play = GetParam();
    StartScene(play.stage);
    for (const bool hit : play.taps) {
        PlayBar(hit, play.fps);
        if (HasFailure()) return;
    }
    ASSERT_TRUE(AwaitResults(1, play.fps));
    const float live = Visuals()._currentLiveCount;
    app.Advance(2, play.fps);
    EXPECT_EQ(results, std::vector<bool>{play.won});  // once, however the game ended
    // A loss at the level's first live count ends the run by the count's own rule; nothing else may hold it.
    EXPECT_TRUE(Player().HasLevelEnded() || (Controller().IsOnPlayerControl() && Controller().IsMoving()));
    if (play.won) {
        EXPECT_TRUE(Controller().IsMoving());
    }
    EXPECT_EQ(Visuals()._currentLiveCount > live, play.won);
    EXPECT_FALSE(PlayerRagdoll().IsDown());
    EXPECT_EQ(ActiveBar(), nullptr);
}

// The shipped climb is up, up, down, down.
INSTANTIATE_TEST_SUITE_P(Scenes, MiniGameTest,
                         ::testing::Values(Play{"SLAP", {true}, true, 60}, Play{"SLAP", {false}, false, 60},
                                           Play{"SLAP", {true}, true, 15}, Play{"SLAP", {false}, false, 144},
                                           Play{"MILK", {true, true, true, true}, true, 60},
                                           Play{"MILK", {true, false}, false, 60},
                                           Play{"MILK", {true, true, true, false}, false, 15},
                                           Play{"MILK", {true, true, true, true}, true, 144}));

class MiniGameRepeatTest : public SceneFixture {};

TEST_F(MiniGameRepeatTest, EachPlayEndsOnceHoweverOftenTheGameIsPlayed) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        if (round > 1) {
            BuildLevel("SLAP");
            Game().StartGameplay();
        } else {
            StartScene("SLAP");
        }
        PlayBar(round != 2);
        ASSERT_TRUE(AwaitResults(round));
        app.Advance(3);
        EXPECT_EQ(results.size(), static_cast<std::size_t>(round));
        EXPECT_EQ(results.back(), round != 2);
    }
}

TEST_F(MiniGameRepeatTest, AClimbWithItsStepsUsedUpHandsTheRunBack) {
    StartScene("MILK");
    for (int step = 0; step < 4; ++step) PlayBar(true);
    ASSERT_TRUE(AwaitResults(1));
    auto& door = Find<game::MilkMiniGameDoor>();
    ASSERT_THAT(door.levelOrders, ::testing::IsEmpty());

    // As a restart at a checkpoint before the crates would bring the player here again.
    Player().miniGameController->StartMiniGame(door);
    ASSERT_TRUE(AwaitResults(2));
    EXPECT_TRUE(results.back()) << ::testing::PrintToString(results);
    EXPECT_NEAR(glm::distance(Player().node().Position(), door.finishSpot->Position()), 0, 0.01f);
}

TEST_F(MiniGameRepeatTest, AGameWhoseControlIsGoneCountsAsWon) {
    StartScene("SLAP");
    Player().node().GetInChildren<game::SlapMiniGame>()->Destroy();
    app.Frames(1);
    ASSERT_TRUE(AwaitResults(1));
    app.Advance(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ActiveBar(), nullptr);
    EXPECT_TRUE(Controller().IsMoving());
}

struct Miss {
    int hits;               // before the miss
    float forward, height;  // that the right foot moves before the fall
};

class ClimbMissTest : public SceneFixture, public ::testing::WithParamInterface<Miss> {};

TEST_P(ClimbMissTest, MovesTheRightFootBeforeTheFall) {
    const Miss& miss = GetParam();
    StartScene("MILK");
    for (int k = 0; k < miss.hits; ++k) PlayBar(true);
    ASSERT_TRUE(app.AdvanceUntil([&] { return ActiveBar() != nullptr; }, 20));
    const engine::Node& foot = *Climb().rightFootTarget;
    const engine::Vec3 forward = engine::Flat(Climb().node().Forward());
    const engine::Vec3 start = foot.Position();
    PlayBar(false);
    // The fall starts in the frame that ends the move, and leaves the foot's target where the move put it
    ASSERT_TRUE(app.AdvanceUntil([&] { return PlayerRagdoll().IsDown(); }, 2));
    const engine::Vec3 end = foot.Position();
    EXPECT_NEAR(glm::dot(end - start, forward), miss.forward, 0.02f);
    EXPECT_NEAR(end.y - start.y, miss.height, 0.02f);
    ASSERT_TRUE(AwaitResults(1));
    EXPECT_EQ(results, std::vector{false});
}

// The shipped step is 0.5 forward and 0.28 high, and the climb goes up, up, down, down. Only a missed step up is
// halved.
INSTANTIATE_TEST_SUITE_P(Scenes, ClimbMissTest, ::testing::Values(Miss{0, 0.25f, 0.14f}, Miss{2, 0.5f, -0.28f}));

}  // namespace
}  // namespace test
