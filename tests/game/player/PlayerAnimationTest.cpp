/*
 * Calls the player's animation controller directly in a started level and advances time to see how
 * it responds. Most checks follow the weight of the upper body layer, which moves gradually
 * between 0 and 1, so the length of each advance decides which part of a fade is seen. The last
 * test follows the finish move, whose event and balloon come a moment after the call.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/player/PlayerAnimationController.h"

namespace game {
namespace {

class PlayerAnimationTest : public test::GameFixture {
protected:
    void SetUp() override { StartLevel("LINES,LINES"); }

    PlayerAnimationController& Animation() const { return *Player().playerAnimationController; }
};

TEST_F(PlayerAnimationTest, TheUpperBodyLayerShowsAtTheMiddleCharacterLevelsOnly) {
    for (const auto& [level, shown] : {std::pair(0, false), {1, false}, {2, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(level);
        Animation().SetMoveType(level);
        Animation().StartUpLayer();
        app.Advance(0.6f);
        EXPECT_FLOAT_EQ(Animation().currentLayerWeight, shown ? 1 : 0);
    }
}

TEST_F(PlayerAnimationTest, AnEnemyHitForcesTheLayerInFastThenTheUsualRuleTakesOver) {
    Animation().SetMoveType(0);
    // Lets the layer settle at 0 first, so that 0.1 seconds at 5 a second gives 0.5.
    app.Advance(0.6f);
    Animation().OnHitHumanoid(true);
    app.Advance(0.1f);
    EXPECT_NEAR(Animation().currentLayerWeight, 0.5f, 0.05f);  // 5 a second
    app.Advance(0.1f);
    // The next drop is measured from the weight really reached, since frame timing may leave it a
    // little under 1.
    const float forced = Animation().currentLayerWeight;
    EXPECT_GE(forced, 0.9f);
    app.Advance(0.1f);
    EXPECT_NEAR(Animation().currentLayerWeight, forced - 0.2f, 0.05f);  // and out at 2 a second
}

TEST_F(PlayerAnimationTest, ADoorSceneLetsTheLayerFallAtTheUsualSpeed) {
    Animation().SetMoveType(2);
    app.Advance(0.6f);
    ASSERT_FLOAT_EQ(Animation().currentLayerWeight, 1);
    Animation().StopUpLayer();
    app.Advance(0.25f);
    // From 1, a quarter of a second at 2 a second takes off 0.5.
    EXPECT_NEAR(Animation().currentLayerWeight, 0.5f, 0.05f);
}

TEST_F(PlayerAnimationTest, TheFinishBalloonComesOutWithTheFinishMove) {
    bool started = false;
    Animation().FinishAnimStarted.Subscribe(&Player(), [&] { started = true; });
    Animation().StartFinishControl();
    app.Advance(0.15f);
    EXPECT_FALSE(started);
    EXPECT_FALSE(Animation().finishBaloon->IsActive());
    app.Advance(0.1f);
    EXPECT_TRUE(started);
    EXPECT_TRUE(Animation().finishBaloon->IsActive());
    EXPECT_TRUE(Animation().hasProps);
}

}  // namespace
}  // namespace game
