/*
 * Checks what happens at the end of the finish: the roll of the rug, the two leaves of the gate,
 * and a ride on the rug. The first two tests set up the objects themselves and move time forward
 * by hand. The ride plays a level until the runner reaches the rug, then counts frames until it is
 * over. Each test starts from the game booted in SetUp.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/spline/Spline.h"

#include "game/GameFixture.h"
#include "game/finish/FinishDoor.h"
#include "game/finish/FinishManager.h"
#include "game/finish/RuloController.h"

namespace game {
namespace {

class FinishEndTest : public test::GameFixture {
protected:
    void SetUp() override { Boot(); }

    RuloController& Rug() const { return *Gameplay().finishManager->rulo; }
    engine::Node& Roll() const { return *Rug().rugCylinder; }
};

TEST_F(FinishEndTest, TheRollGrowsWithTheRatioAndARatioOfNoughtLeavesIt) {
    RuloController& rug = Rug();
    rug.openRugScale = 1;
    rug.maxCylinderScale = 3;

    // A size of 0.7 is neither the starting 0.2 nor a target, so a ratio of nought that touched
    // the roll would show.
    Roll().SetLocalScale({1, 0.7f, 0.7f});
    rug.SetRuloScale(0);
    app.Advance(2.5f);
    EXPECT_EQ(Roll().LocalScale(), engine::Vec3(1, 0.7f, 0.7f));

    // Any growth starts from 0.2 at once. With scales of 1 and 3, a ratio of 0.5 ends at 2,
    // halfway between them, and x stays 1 throughout.
    rug.SetRuloScale(0.5f);
    EXPECT_EQ(Roll().LocalScale(), engine::Vec3(1, 0.2f, 0.2f));
    app.Advance(1);
    EXPECT_LT(Roll().LocalScale().y, 2);
    app.Advance(1.2f);
    EXPECT_EQ(Roll().LocalScale(), engine::Vec3(1, 2, 2));

    rug.ResetRulo();
    EXPECT_EQ(Roll().LocalScale(), engine::Vec3(1, 0.2f, 0.2f));
    EXPECT_TRUE(Roll().IsActive());
}

TEST_F(FinishEndTest, TheGateOpensBothLeavesInASecondAndClosesAtOnce) {
    FinishDoor& gate = Find<FinishDoor>();
    // The closed rotations are saved before opening, because closing must restore them exactly and
    // without any time passing.
    const engine::Quat left = gate.leftDoor->LocalRotation(), right = gate.rightDoor->LocalRotation();
    // This angle has no sign, so it tells how far a leaf has turned but not which way; the checks
    // on x below tell that.
    const auto yaw = [](const engine::Node& leaf) {
        return engine::Angle(engine::kForward, leaf.LocalRotation() * engine::kForward);
    };

    gate.OpenDoor();
    app.Advance(0.5f);
    EXPECT_GT(yaw(*gate.leftDoor), 5);
    EXPECT_LT(yaw(*gate.leftDoor), 85);
    app.Advance(0.6f);
    EXPECT_NEAR(yaw(*gate.leftDoor), 90, 0.01);
    EXPECT_NEAR(yaw(*gate.rightDoor), 90, 0.01);
    // Turned toward each other's side: left turns right, right turns left
    EXPECT_GT((gate.leftDoor->LocalRotation() * engine::kForward).x, 0.99f);
    EXPECT_LT((gate.rightDoor->LocalRotation() * engine::kForward).x, -0.99f);

    gate.CloseDoor();
    EXPECT_EQ(gate.leftDoor->LocalRotation(), left);
    EXPECT_EQ(gate.rightDoor->LocalRotation(), right);
}

TEST_F(FinishEndTest, ARideOnTheRugLastsItsRatioOfTenSecondsAndLaysTheCarpetBehindIt) {
    StartLevel("LINES");
    RuloController& rug = Rug();
    const engine::Node& walkSpot = *rug.playerWalkSpot;
    ASSERT_TRUE(app.AdvanceUntil([&] { return walkSpot.Position().z - Player().node().Position().z < 40; }, 60));
    for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
    // Steer takes the whole sideways motion and not a change, so the motion already made is added
    // to the offset that is left.
    Steer(glm::dot(walkSpot.Position() - Player().node().Position(), Controller().GetRoadSample().right) +
          Controller().currentMotion);
    // Stays empty until the event comes, which tells a missing event from one that carries false.
    std::optional<std::pair<bool, bool>> result;
    rug.RuloCompleted.Subscribe(&Player(), [&](bool won, bool hug) { result = {won, hug}; });

    ASSERT_TRUE(app.AdvanceUntil([&] { return rug.IsRiding(); }, 30));
    const float ratio = Gameplay().GetRuloRatio();
    ASSERT_GT(ratio, 0);
    const std::size_t carpet = rug.floorSpline->Points().size();
    float seconds = 0;
    // The limit of 20 seconds ends the loop if the ride never does.
    while (rug.IsRiding() && seconds < 20) {
        app.Frames(1);
        seconds += 1.f / 60;
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::pair(true, false));
    // A ratio of 0.4 means 4 seconds, or 240 frames; the tolerance is three frames.
    EXPECT_NEAR(seconds, ratio * 10, 0.05f);
    EXPECT_GT(rug.floorSpline->Points().size(), carpet);
    EXPECT_FALSE(Roll().IsActive());
}

}  // namespace
}  // namespace game
