#include <gtest/gtest.h>

#include "app/Modules.h"
#include "game/presentation/AutoAnimation.h"
#include "support/TestApp.h"

namespace game {
namespace {

class AutoAnimationTest : public testing::Test {
protected:
    test::TestApp app{app::RegisterModules};

    /// A node at the origin that moves one unit along x a second, played in the given way. The curve runs on past
    /// both ends of the animation's time, so that a pose shows the time it was taken at.
    AutoAnimation& Spawn(const std::string& modes) {
        const std::string json = R"({ "components": { "AutoAnimation": { "position": { "xEnabled": true,
            "x": [[-1, -1], [0, 0], [1, 1], [2, 2]] }, "isEnabled": false, )" +
                                 modes + " } } }";
        return *engine::Ref(app.Spawn(json).Get<AutoAnimation>());
    }

    static float X(const AutoAnimation& animation) { return animation.node().Position().x; }
};

TEST_F(AutoAnimationTest, APlayOnceAnimationEndsOnItsLastPose) {
    AutoAnimation& animation = Spawn(R"("speed": 1)");
    animation.Play();
    app.Advance(0.5f);
    EXPECT_NEAR(X(animation), 0.5f, 0.05f);
    app.Advance(1);
    EXPECT_FLOAT_EQ(X(animation), 1);
    EXPECT_FALSE(animation.isEnabled);
}

TEST_F(AutoAnimationTest, PingPongTurnsAtBothEndsWithoutLeavingTheCurve) {
    AutoAnimation& animation = Spawn(R"("pingpong": true, "speed": 1.7)");
    animation.Play();
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        app.Frames();
        lowest = std::min(lowest, X(animation));
        highest = std::max(highest, X(animation));
        ASSERT_GE(X(animation), 0);
        ASSERT_LE(X(animation), 1);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
}

TEST_F(AutoAnimationTest, AnAdditiveLoopStartsWhereTheLastOneEnded) {
    AutoAnimation& animation = Spawn(R"("loop": true, "additiveLoop": true, "relativeToStart": true)");
    animation.Play();
    app.Advance(3.2f);
    EXPECT_NEAR(X(animation), 3.2f, 0.1f);
}

TEST_F(AutoAnimationTest, ADelayedStartCountsRealTime) {
    AutoAnimation& animation = Spawn(R"("startTime": "WhenEnabledDelayed", "startDelay": 0.5)");
    animation.node().SetActive(false);
    animation.node().SetActive(true);
    engine::Time().scale = 0;
    app.Advance(0.6f);
    EXPECT_TRUE(animation.isEnabled);
    EXPECT_FLOAT_EQ(X(animation), 0);  // game time stands still, and the curve with it
    engine::Time().scale = 1;
    app.Advance(0.25f);
    EXPECT_NEAR(X(animation), 0.25f, 0.05f);
}

}  // namespace
}  // namespace game
