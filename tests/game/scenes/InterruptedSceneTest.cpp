#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

/// A run that ends inside a section or a mini-game, and the retry after it.
class InterruptedSceneTest : public SceneFixture {
protected:
    float startWidth = 0;

    void Begin(const std::string& stageIDs) {
        StartScene(stageIDs);
        app.Frames(2);
        startWidth = Controller().maxX - Controller().minX;
        ASSERT_GT(startWidth, 0);
    }
};

TEST_F(InterruptedSceneTest, AForkLeftHalfWayGivesTheNextRunTheWholeRoad) {
    Begin("FORK");
    ASSERT_TRUE(app.AdvanceUntil([&] { return Player().multipleWayController->IsFollowing(); }, 30));
    EXPECT_FLOAT_EQ(Controller().maxX - Controller().minX, startWidth / 2);
    FailAndRetry("FORK");
    ExpectAsAtStart(startWidth);

    // And the fork of the new run narrows and widens the road as the first would have.
    Game().StartGameplay();
    ASSERT_TRUE(app.AdvanceUntil([&] { return Player().multipleWayController->IsFollowing(); }, 30));
    EXPECT_FLOAT_EQ(Controller().maxX - Controller().minX, startWidth / 2);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !Player().multipleWayController->IsFollowing(); }, 30));
    EXPECT_FLOAT_EQ(Controller().maxX - Controller().minX, startWidth);
}

TEST_F(InterruptedSceneTest, AStairLeftOnTheWayUpLetsTheNextStairStartCleanly) {
    Begin("STAIR");
    game::StairController& stairs = *Player().stairController;
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return stairs.currentState == game::StairController::StairState::onStair; }, 30));
    FailAndRetry("STAIR");
    ExpectAsAtStart(startWidth);

    Game().StartGameplay();
    int landings = 0;
    stairs.StairFallCompleted.Subscribe(&Player(), [&] { ++landings; });
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return stairs.currentState == game::StairController::StairState::onStair; }, 30));
    ASSERT_TRUE(app.AdvanceUntil([&] { return landings == 1; }, 30));
    EXPECT_EQ(Controller().controlType, game::PlayerController::ActiveControlType::spline);
    EXPECT_TRUE(Controller().IsOnPlayerControl());
}

TEST_F(InterruptedSceneTest, ASkateRideLeftHalfWayLeavesNoBoardAndNoLean) {
    Begin("SKATE");
    ASSERT_TRUE(app.AdvanceUntil([&] { return Player().skateController->IsRiding(); }, 30));
    app.Advance(0.5f);  // the board is on, and the feet stand on it
    ASSERT_TRUE(PlayerIk().rightFoot.IsActive());
    FailAndRetry("SKATE");
    ExpectAsAtStart(startWidth);
    EXPECT_FALSE(Player().skateController->skate->IsActiveInHierarchy());
}

TEST_F(InterruptedSceneTest, AClimbLeftOnTheCratesStandsThePlayerUpAndCallsNothingLate) {
    Begin("MILK");
    PlayBar(true);
    ASSERT_TRUE(Climb().IsGameActive());
    FailAndRetry("MILK");
    ExpectAsAtStart(startWidth);

    // The steps of the old climb end nothing of the new run.
    app.Advance(3);
    EXPECT_THAT(results, ::testing::IsEmpty());
    EXPECT_FALSE(PlayerRagdoll().IsDown());
}

TEST_F(InterruptedSceneTest, AFallInTheDuelIsOverAtTheRetry) {
    Begin("SLAP");
    PlayBar(false);
    ASSERT_TRUE(app.AdvanceUntil([&] { return PlayerRagdoll().IsDown(); }, 10));
    FailAndRetry("SLAP");
    ExpectAsAtStart(startWidth);
    app.Advance(3);  // past the get-up of the old duel
    EXPECT_THAT(results, ::testing::IsEmpty());
}

}  // namespace
}  // namespace test
