/*
 * Runs a level through one stair, one fork or one skate section and checks what the section does
 * to the player, the road and the camera. Each test starts the stage, waits until the section's
 * controller reports a change, and measures from that frame on. The events are counted by
 * subscribers that are added before the run reaches the section, so a repeated event shows as a
 * count above one.
 */
#include "game/level/Level.h"
#include "game/player/PlayerTracker.h"
#include "game/scenes/SceneFixture.h"
#include "game/sections/Stair.h"

namespace test {
namespace {

class SectionRideTest : public SceneFixture {};

TEST_F(SectionRideTest, AStairDropLandsFourPointFiveFiveBelowTheEndOfItsTop) {
    StartScene("STAIR");
    const game::Stair& stair = Find<game::Stair>();
    game::StairController& climber = *Player().stairController;
    int landings = 0;
    climber.StairFallCompleted.Subscribe(&Player(), [&] { ++landings; });

    ASSERT_TRUE(app.AdvanceUntil([&] { return landings > 0; }, 40));
    const float topEnd = stair.topGroundSpline->Evaluate(1).position.y;
    EXPECT_FLOAT_EQ(Player().node().Position().y, topEnd - 4.55f);
    EXPECT_EQ(Controller().controlType, game::PlayerController::ActiveControlType::spline);
    // Two more seconds of running would bring out a second landing event.
    app.Advance(2);
    EXPECT_EQ(landings, 1);
}

TEST_F(SectionRideTest, AForkHalvesTheRoadForItsLengthAndTheCameraEasesBackForAMomentAfter) {
    StartScene("FORK");
    const float width = Controller().maxX - Controller().minX;
    game::MultipleWayController& fork = *Player().multipleWayController;
    ASSERT_TRUE(app.AdvanceUntil([&] { return fork.IsFollowing(); }, 40));
    EXPECT_FLOAT_EQ(Controller().maxX - Controller().minX, width / 2);
    EXPECT_TRUE(Controller().tracker->isSmoothLerp);

    ASSERT_TRUE(app.AdvanceUntil([&] { return !fork.IsFollowing(); }, 40));
    EXPECT_FLOAT_EQ(Controller().maxX - Controller().minX, width);
    // These two steps bracket the end of the smoothing: still on 0.5 s after the fork, off by 0.65
    // s.
    app.Advance(0.5f);
    EXPECT_TRUE(Controller().tracker->isSmoothLerp);
    app.Advance(0.15f);
    EXPECT_FALSE(Controller().tracker->isSmoothLerp);
}

TEST_F(SectionRideTest, ASkateRideEndsItsEffectsOnceAQuarterSecondBeforeTheEndOfTheRoad) {
    StartScene("SKATE");
    game::SkateController& skate = *Player().skateController;
    int completions = 0;
    bool ridingAtCompletion = false;
    skate.OnSkateCompleted.Subscribe(&Player(), [&] {
        ++completions;
        ridingAtCompletion = skate.IsRiding();
    });

    ASSERT_TRUE(app.AdvanceUntil([&] { return skate.IsRiding(); }, 40));
    ASSERT_TRUE(app.AdvanceUntil([&] { return completions > 0; }, 40));
    int framesLeft = 0;
    // Counts the frames between the completion event and the end of the ride. A quarter second at
    // 60 frames a second is 15, and one more is allowed, so 1 to 16 pass. The cap of 600 ends the
    // loop if the ride does not.
    for (; skate.IsRiding() && framesLeft < 600; ++framesLeft) app.Frames(1);
    EXPECT_GE(framesLeft, 1);
    EXPECT_LE(framesLeft, 0.25f * 60 + 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ridingAtCompletion);
    EXPECT_EQ(Controller().controlType, game::PlayerController::ActiveControlType::spline);
}

}  // namespace
}  // namespace test
