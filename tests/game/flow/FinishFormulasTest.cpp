/*
 * A table of standings, each a character level and a share of the way to the next, is checked
 * against the finish distances and ratios worked out from it. A second test covers the reward for
 * gold. Nothing here needs a running game.
 */
#include <gtest/gtest.h>

#include "game/flow/Standing.h"

namespace game {
namespace {

struct StandingFigures {
    int index;
    float percent;
    float rampMoveDistance;
    float maxFlyDistance;  // over a strip of 120, so 30 for each level
    float baloonRatio;
    float ruloRatio;
};

void PrintTo(const StandingFigures& f, std::ostream* out) { *out << "level " << f.index << " at " << f.percent; }

class FinishFormulasTest : public testing::TestWithParam<StandingFigures> {};

TEST_P(FinishFormulasTest, GiveTheFiguresOfTheStanding) {
    const StandingFigures& figures = GetParam();
    const Standing standing{figures.index, figures.percent};
    EXPECT_FLOAT_EQ(standing.RampMoveDistance(), figures.rampMoveDistance);
    EXPECT_FLOAT_EQ(standing.MaxFlyDistance(120), figures.maxFlyDistance);
    EXPECT_NEAR(standing.BaloonRatio(), figures.baloonRatio, 1e-4f);
    EXPECT_FLOAT_EQ(standing.RuloRatio(), figures.ruloRatio);
}

INSTANTIATE_TEST_SUITE_P(Table, FinishFormulasTest,
                         testing::Values(
                             // Levels 0 and 1 run a share of 25 up the ramp; from level 2 on, 30 takes off
                             StandingFigures{0, 0.5f, 12.5f, 20, -50, 0.1f},
                             StandingFigures{1, 0, 0, 35, -100.f / 3, 0.1f}, StandingFigures{1, 1, 25, 65, 0, 0.25f},
                             StandingFigures{2, 0, 30, 65, 0, 0.25f},
                             StandingFigures{2, 0.5f, 30, 80, 50.f / 3, 0.375f},
                             StandingFigures{3, 0.25f, 30, 102.5f, 25 + 50.f / 3, 0.5625f},
                             // At the top level, half of the band counts as all of it, less 2
                             StandingFigures{4, 0.49f, 30, 139.7f, 83, 0.8725f},
                             StandingFigures{4, 0.5f, 30, 153, 250.f / 3, 0.875f},
                             StandingFigures{4, 1, 30, 153, 100, 1}));

TEST(LevelRewardTest, PaysTheMultiplierForEachTenGoldBegunAndAtLeastOnce) {
    struct Case {
        int multiplier;
        float gold;
        float reward;
    };
    // Tens are rounded up: 15 gold counts as two, so 5 x 2 = 10, while exactly 10 counts as one.
    // No gold still counts as one, but a multiplier of 0 pays 0.
    for (const Case& c : {Case{5, 0, 5}, Case{5, 15, 10}, Case{3, 10, 3}, Case{3, 11, 6}, Case{1, 99, 10},
                          Case{100, 20, 200}, Case{0, 50, 0}}) {
        EXPECT_FLOAT_EQ(LevelReward(c.multiplier, c.gold), c.reward) << c.multiplier << " x " << c.gold;
    }
}

}  // namespace
}  // namespace game
