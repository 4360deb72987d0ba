/*
 * Kicks the ball of a BALL stage and checks its hits, the gold it drops and its bounce off walls.
 * SetUp leaves the ball one hit, and tests that need it to roll on raise hitCount first. Contacts
 * are made by calling HitMe or OnContact directly, so their timing is set by the frames run in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "game/level/Level.h"
#include "game/player/BuoncingTiktokBall.h"

namespace game {
namespace {

class BallTest : public test::GameFixture {
protected:
    void SetUp() override {
        BuildLevel("LINES,BALL");
        ball = Levels().activeLevel->node().GetInChildren<BuoncingTiktokBall>();
        ASSERT_NE(ball, nullptr);
        ball->hitCount = 1;
    }

    // The kick comes from 0.6 behind the ball and points along the road, so the ball should fly
    // forward.
    void Kick() { ball->HitMe(ball->node().Position() - ball->road->Forward() * 0.6f, ball->road->Forward()); }
    const engine::Node& Model() const { return *ball->node().Children().front(); }

    BuoncingTiktokBall* ball = nullptr;
};

TEST_F(BallTest, OneKickSendsItOffAndTheNextContactAfterAMomentEndsIt) {
    Kick();
    app.Frames(2);
    EXPECT_GT(glm::dot(ball->rb->Velocity(), ball->road->Forward()), 1);
    Kick();  // the same contact, a frame later
    EXPECT_TRUE(ball->isAlive);

    // Long enough for the next kick to count as a new contact; with its one hit used up, the ball
    // ends.
    app.Advance(0.6f);
    Kick();
    EXPECT_FALSE(ball->isAlive);
    EXPECT_FALSE(Model().IsActive());
    app.Frames(2);
    EXPECT_LT(glm::length(ball->rb->Velocity()), 0.5f);
}

TEST_F(BallTest, APieceThatLeftTheRoadIsDroppedAgainInsteadOfANewOne) {
    ball->hitCount = 5;
    Kick();
    ASSERT_TRUE(app.AdvanceUntil([&] { return ball->createdSourceCount == 1; }, 5));
    GoldPool& pool = *ball->pool;
    ASSERT_EQ(pool.CountActive(), 1);
    // The newest holder under goldParents has the dropped piece as its first child.
    engine::Node& first = *ball->goldParents->Children().back()->Children().front();
    pool.Release(first);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(first.IsActive());

    const std::size_t made = ball->goldParents->Children().size();
    ASSERT_TRUE(app.AdvanceUntil([&] { return ball->createdSourceCount == 2; }, 5));
    // The second drop raises createdSourceCount but adds no holder, so the released piece was used
    // again.
    EXPECT_EQ(ball->goldParents->Children().size(), made);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(BallTest, AWallOnlyBouncesTheBallOnceInHalfASecond) {
    Kick();
    app.Frames(2);
    engine::Collider* wall = nullptr;
    for (const auto& collider : engine::CurrentScene().FindAll<engine::Collider>()) {
        if (ball->reflectibleLayer.Has(collider->node().layer)) wall = collider.Get();
    }
    ASSERT_NE(wall, nullptr);
    const engine::Vec3 before = ball->rb->Velocity();
    ball->OnContact(*wall);
    // The first contact must change the velocity, or the comparison after the second would prove
    // nothing.
    ASSERT_NE(ball->rb->Velocity(), before);
    const engine::Vec3 afterFirst = ball->rb->Velocity();
    // No time passes between the two calls, so this one falls within the half second.
    ball->OnContact(*wall);
    EXPECT_EQ(ball->rb->Velocity(), afterFirst);
}

}  // namespace
}  // namespace game
