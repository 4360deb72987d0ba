/*
 * Builds levels from lists of stage names and checks after which stage the checkpoint lands. The
 * position is found by searching the built stages for a CheckPoint child and is compared with the
 * table at the end.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/level/CheckPoint.h"
#include "game/level/Level.h"
#include "game/level/Stage.h"

namespace game {
namespace {

struct Placing {
    const char* stageIDs;
    int stagesBefore;  // of the level's own; -1: no checkpoint
};

void PrintTo(const Placing& p, std::ostream* out) { *out << '"' << p.stageIDs << '"'; }

class CheckPointPlacingTest : public test::GameFixture, public testing::WithParamInterface<Placing> {};

TEST_P(CheckPointPlacingTest, FollowsTheFirstStageThatReachesHalfOfTheLevelAndTenMore) {
    BuildLevel(GetParam().stageIDs);
    const std::vector<engine::Ref<Stage>>& stages = Levels().activeLevel->stages;
    // The first stage that holds a checkpoint counts; with none the search ends at end(), which
    // becomes -1.
    const auto checkPoint = std::ranges::find_if(
        stages, [](const engine::Ref<Stage>& stage) { return stage->node().GetInChildren<CheckPoint>() != nullptr; });
    // A checkpoint in stages[3] gives 3 - 2 = 1, so one of the level's own stages lies before it.
    const int before = checkPoint == stages.end()
                           ? -1
                           : static_cast<int>(checkPoint - stages.begin()) - 2;  // after the start and the choice
    EXPECT_EQ(before, GetParam().stagesBefore);
}

// LINES,N1,LINES,N1 is 100 long, so the mark is 50 + 10 = 60; the stages end at 30, 50 and 80, and
// the third is the first to reach it. N1 alone ends at 20, exactly on its mark of 10 + 10, which
// counts as reached.
INSTANTIATE_TEST_SUITE_P(Table, CheckPointPlacingTest,
                         // Lines, Pick and Snake are 30 long, the gates (N1) 20
                         testing::Values(Placing{"LINES", 1}, Placing{"N1", 1}, Placing{"LINES,N1,LINES,N1", 3},
                                         Placing{"N1,N1,N1,N1,N1,N1", 4}, Placing{"LINES,PICK,SNAKE", 2},
                                         Placing{"", -1}));

}  // namespace
}  // namespace game
