#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/GameFixture.h"
#include "game/flow/ABController.h"

namespace game {
namespace {

class LiveCountTest : public test::GameFixture {
protected:
    /// Base thresholds 10, 30, 60 and a top band of 20, each gap scaled by the multiplier of the band below it.
    void UseThresholds(std::vector<float> multipliers, int startingIndex = 1, int startPercent = 50) {
        Boot();
        ABController& tuning = *ABController::instance;
        tuning.defaultThresholds = {10, 30, 60};
        tuning.defaultAdditionalThreshold = 20;
        tuning.defaultStartPercent = startPercent;
        Visuals().startingIndex = startingIndex;
        Visuals().SetThresholdMultiplier(multipliers);
    }

    float Live() const { return Visuals()._currentLiveCount; }
    int Level() const { return Visuals().GetCurrentGirlIndex(); }
};

TEST_F(LiveCountTest, EachGapIsScaledByTheMultiplierOfTheBandBelow) {
    UseThresholds({1, 2, 1.5f});
    EXPECT_THAT(Visuals().levelChangeThreshold, testing::ElementsAre(10, 30, 90));
    EXPECT_FLOAT_EQ(Visuals().levelVirtualAdditionalThreshold, 30);
    EXPECT_EQ(Level(), 1);
    EXPECT_FLOAT_EQ(Live(), 20);
}

TEST_F(LiveCountTest, StartsHalfWayThroughTheFirstBand) {
    UseThresholds({1, 1, 1}, 0);
    EXPECT_EQ(Level(), 0);
    EXPECT_FLOAT_EQ(Live(), 5);
}

struct Change {
    float value;
    bool moved;
    int level;
    float live;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.value; }

class LiveChangeTest : public LiveCountTest, public testing::WithParamInterface<std::vector<Change>> {};

// From level 1 with 20 live, thresholds 10, 30, 90, and a ceiling of 120
TEST_P(LiveChangeTest, MovesOneLevelAtMostForEachChange) {
    UseThresholds({1, 2, 1.5f});
    int step = 0;
    for (const Change& change : GetParam()) {
        SCOPED_TRACE(testing::Message() << "change " << ++step << ": " << change.value);
        EXPECT_EQ(Visuals().GotItem(change.value), change.moved);
        EXPECT_EQ(Level(), change.level);
        EXPECT_FLOAT_EQ(Live(), change.live);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LiveChangeTest,
    testing::Values(
        // Up a level, then down again onto its floor, which centres the live count in the band below
        std::vector<Change>{{15, true, 2, 35}, {-10, true, 1, 20}},
        // Two thresholds at once give one level; the next gain of any size gives the next
        std::vector<Change>{{200, true, 2, 120}, {1, true, 3, 120}, {50, false, 3, 120}},
        // A loss at level 0 lowers the count only, down to the failure at 0
        std::vector<Change>{{-10, true, 0, 5}, {-4, false, 0, 1}, {-3, false, 0, 0}},
        // A loss that ends on the floor moves down
        std::vector<Change>{{-10, true, 0, 5}},
        // A change of 0 only clamps
        std::vector<Change>{{0, false, 1, 20}}));

class ComboTest : public test::GameFixture {};

TEST_F(ComboTest, GainsInARowCountOnceTwiceAndThriceUntilALossOrAPause) {
    StartLevel("LINES");
    PlayerManager& player = Player();
    EXPECT_FLOAT_EQ(player.ComboValue(5), 5);
    EXPECT_FLOAT_EQ(player.ComboValue(5), 10);
    EXPECT_FLOAT_EQ(player.ComboValue(5), 15);
    EXPECT_FLOAT_EQ(player.ComboValue(-2), -2);
    EXPECT_FLOAT_EQ(player.ComboValue(5), 5);
    EXPECT_FLOAT_EQ(player.ComboValue(5), 10);

    app.Advance(player.comboTimeBetween + 0.1f);
    EXPECT_FLOAT_EQ(player.ComboValue(5), 5);
}

class BorderTest : public test::GameFixture {};

TEST_F(BorderTest, ARoadOfFiveKeepsTheRunnerWithinTwoPointThreeOfTheMiddle) {
    StartLevel("LINES");
    EXPECT_FLOAT_EQ(Controller().minX, -2.3f);
    EXPECT_FLOAT_EQ(Controller().maxX, 2.3f);

    for (const float wanted : {-5.f, 1.f, 5.f}) {
        Steer(wanted);
        app.Advance(1);
        EXPECT_NEAR(Controller().targetMotion, std::clamp(wanted, -2.3f, 2.3f), 0.01f) << wanted;
    }
}

TEST_F(BorderTest, ADragMovesTheRunnerAtOnceAndHalfAsFarAtHalfSpeed) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(31));
    const engine::Vec2 middle = engine::Screen().size / 2.f;
    const float tenth = engine::Screen().size.x / 10;
    // A tenth of the screen is 0.1 of 2.2 road widths
    const float expected =
        0.1f * (Controller().maxX - Controller().minX) * ABController::instance->currentTurnSensitivity;

    app.Press(middle);
    app.MoveTo(middle + engine::Vec2(tenth, 0));
    EXPECT_NEAR(Controller().targetMotion, expected, 1e-3f);
    EXPECT_GT(Controller().currentMotion, 0);

    Controller().SpeedDown();
    app.MoveTo(middle);
    EXPECT_NEAR(Controller().targetMotion, expected / 2, 1e-3f);
    app.Release();
}

}  // namespace
}  // namespace game
