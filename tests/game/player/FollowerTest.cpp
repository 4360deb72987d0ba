#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/level/Level.h"
#include "game/player/Follower.h"
#include "game/player/FollowerVisualManager.h"

namespace game {
namespace {

class FollowerTest : public test::GameFixture {
protected:
    void SetUp() override {
        StartLevel("LINES,LINES");
        ASSERT_TRUE(RunTo(32));
        Steer(0);
        app.Frames(10);
        follower = app.Spawn(R"({ "include": "people/Follower" })", &Levels().activeLevel->node()).Get<Follower>();
        follower->UpdateFollowerType(Follower::FollowerType::Granny);
    }

    float Gap() const { return glm::length(engine::Flat(Player().node().Position() - follower->node().Position())); }

    Follower* follower = nullptr;
};

TEST_F(FollowerTest, AFigureTakenUpKeepsItsDistanceBehindTheRunner) {
    const engine::Node& runner = Player().node();
    follower->node().SetPosition(runner.Position() + runner.Right() * 2.f);
    follower->FollowEnable(Player().node());
    app.Advance(3);
    EXPECT_GT(Gap(), 2);  // it eases after the runner, and lags while the runner runs
    Controller().StopControl();
    app.Advance(2);
    EXPECT_NEAR(Gap(), 2, 0.1f);
    EXPECT_GT(glm::dot(runner.Position() - follower->node().Position(), runner.Forward()), 1.5f);
}

TEST_F(FollowerTest, AnUnknownTypePicksARandomLookOnlyTheFirstTime) {
    FollowerVisualManager& visuals = *follower->node().Get<FollowerVisualManager>();
    const auto chosen = visuals.activeFollower;
    ASSERT_TRUE(chosen);
    follower->UpdateFollowerType(static_cast<Follower::FollowerType>(99));
    EXPECT_EQ(visuals.activeFollower, chosen);
}

}  // namespace
}  // namespace game
