/*
 * Replaces the runner's roads with three short straight splines and moves along them by exact
 * distances, without advancing time. Since the roads follow the z axis, a distance from the start
 * equals the expected z. Roads that have been finished leave the controller's list, so its size
 * shows which road the runner is on.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/GameFixture.h"
#include "game/flow/ABController.h"

namespace game {
namespace {

/// The runner on three straight roads along z: 0 to 10, 10 to 20 and 20 to 25.
class RoadChainTest : public test::GameFixture {
protected:
    void SetUp() override {
        BuildLevel("LINES");
        PlayerController::Roads roads;
        for (const auto& [from, to] : {std::pair(0, 10), std::pair(10, 20), std::pair(20, 25)}) {
            engine::Node& road = app.Spawn(fmt::format(
                R"({{ "components": {{ "Spline": {{ "points": [[0, 0, {}], [0, 0, {}]] }} }} }})", from, to));
            roads.emplace_back(road.Get<engine::Spline>());
        }
        Controller().InitPlayer(roads);
    }

    float Z() const { return Controller().node().Position().z; }
};

TEST_F(RoadChainTest, AStepPastARoadsEndCarriesItsRestOntoTheNextRoad) {
    ASSERT_TRUE(Controller().MoveOnSpline(4));
    ASSERT_TRUE(Controller().MoveOnSpline(8));
    // From 4, the step of 8 spends 6 to finish the first road and carries 2 onto the second, which
    // gives 12.
    EXPECT_NEAR(Z(), 12, 1e-3);
    EXPECT_EQ(Controller().levelRoads.size(), 2u);
}

TEST_F(RoadChainTest, AStepPastTwoRoadsEndsAtTheSecondAndTheNextStepTakesTheThird) {
    ASSERT_TRUE(Controller().MoveOnSpline(25));
    // The step of 25 uses up two roads of 10; the 5 left over are dropped, as one step crosses at
    // most one join.
    EXPECT_NEAR(Z(), 20, 1e-3);
    ASSERT_TRUE(Controller().MoveOnSpline(1));
    EXPECT_NEAR(Z(), 21, 1e-3);
    EXPECT_EQ(Controller().levelRoads.size(), 1u);

    // On the last road the runner stops short of its end, and nothing fails.
    EXPECT_FALSE(Controller().MoveOnSpline(100));
    // The step is refused as a whole: the runner keeps its place at 21 and is not moved to the end
    // at 25.
    EXPECT_NEAR(Z(), 21, 1e-3);
}

TEST_F(RoadChainTest, TheTrackerLooksAlongTheRoadsAndStraightOnPastTheLast) {
    for (const auto& [distance, z] :
         {std::pair(5.f, 5.f), std::pair(12.f, 12.f), std::pair(24.f, 24.f), std::pair(31.f, 31.f)}) {
        SCOPED_TRACE(distance);
        // Filled in by the call; starting from zero shows that a direction was really written.
        engine::Vec3 forward{0};
        const engine::Vec3 ahead = Controller().GetTrackerPosition(distance, forward);
        EXPECT_NEAR(ahead.z, z, 1e-3);
        EXPECT_NEAR(forward.z, 1, 1e-3);
    }
}

TEST_F(RoadChainTest, AWalkToASpotTakesItsDistanceAtRunningSpeedAndAimsAtItsSide) {
    Controller().MoveOnSpline(2);
    const float before = Controller().targetMotion;
    engine::Node& spot = app.Spawn("{}");
    const engine::SplineSample& road = Controller().GetRoadSample();
    // Three units ahead and 1.5 to the left of the runner, measured along the road's own axes.
    spot.SetPosition(Controller().node().Position() + road.forward * 3.f - road.right * 1.5f);

    // The time counts the 3 units along the road, not the slanted distance of about 3.35.
    EXPECT_FLOAT_EQ(Controller().MoveDoorSpot(spot), 3 / ABController::instance->currentMoveSpeed);
    EXPECT_NEAR(Controller().targetMotion, before - 1.5f, 1e-4);
}

}  // namespace
}  // namespace game
