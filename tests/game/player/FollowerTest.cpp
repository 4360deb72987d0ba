/*
 * Checks how a follower trails the runner and how it gets its look. SetUp brings the runner onto
 * the road, steers it to the middle and spawns a follower under the active level. One test lets
 * the follower catch up once the runner stops; the other asks fresh figures for a type that does
 * not exist.
 */
#include <gtest/gtest.h>

#include <set>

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

    // Height is left out, so only the distance along the ground counts.
    float Gap() const { return glm::length(engine::Flat(Player().node().Position() - follower->node().Position())); }

    Follower* follower = nullptr;
};

TEST_F(FollowerTest, AFigureTakenUpKeepsItsDistanceBehindTheRunner) {
    const engine::Node& runner = Player().node();
    // It starts 2 to the side, already at the right distance, so only the last check shows that it
    // moved behind.
    follower->node().SetPosition(runner.Position() + runner.Right() * 2.f);
    follower->FollowEnable(Player().node());
    app.Advance(3);
    EXPECT_GT(Gap(), 2);  // it eases after the runner, and lags while the runner runs
    Controller().StopControl();
    app.Advance(2);
    EXPECT_NEAR(Gap(), 2, 0.1f);
    // At least 1.5 of the gap of about 2 must lie along the runner's heading.
    EXPECT_GT(glm::dot(runner.Position() - follower->node().Position(), runner.Forward()), 1.5f);
}

TEST_F(FollowerTest, AnUnknownTypePicksARandomLookOnlyTheFirstTime) {
    const auto unknown = static_cast<Follower::FollowerType>(99);
    std::set<Follower::FollowerType> picked;
    for (int figure = 0; figure < 12; ++figure) {
        SCOPED_TRACE(figure);
        Follower& fresh =
            *app.Spawn(R"({ "include": "people/Follower" })", &Levels().activeLevel->node()).Get<Follower>();
        const FollowerVisualManager& visuals = *fresh.node().Get<FollowerVisualManager>();
        // A new figure has no look yet, which is what lets the first unknown type choose one.
        ASSERT_FALSE(visuals.activeFollower);
        fresh.UpdateFollowerType(unknown);
        const engine::Ref<FollowerSelection> chosen = visuals.activeFollower;
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(chosen->node().IsActive());
        picked.insert(chosen->type);
        for (int again = 0; again < 5; ++again) {
            fresh.UpdateFollowerType(unknown);
            EXPECT_EQ(visuals.activeFollower, chosen);
        }
    }
    // Twelve figures make it unlikely that a random choice gives the same look each time.
    EXPECT_GT(picked.size(), 1u) << "the first look is one at random";
}

}  // namespace
}  // namespace game
