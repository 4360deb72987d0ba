/*
 * Builds levels with bends, hills and gates and checks that their stages form one unbroken road.
 * Each stage's spline is compared at its start with the end of the one before, in place and in
 * heading. The finish platform and the level's height are then checked against the same splines.
 */
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/GameFixture.h"
#include "game/level/Level.h"
#include "game/level/RuntimeLevelCreator.h"
#include "game/level/Stage.h"

namespace game {
namespace {

class LevelBuilderTest : public test::GameFixture, public testing::WithParamInterface<const char*> {};

TEST_P(LevelBuilderTest, ChainsTheStagesEndToEndUpToTheFinish) {
    BuildLevel(GetParam());
    const Level& level = *Levels().activeLevel;
    const std::vector<engine::Ref<Stage>>& stages = level.stages;
    // Start, choice, one stage of the level's own and the finish road make four; the indexing
    // below relies on it.
    ASSERT_GE(stages.size(), 4u);
    EXPECT_EQ(stages.front()->node().name, "Start");
    EXPECT_EQ(stages[1]->node().name, "Choice");
    EXPECT_EQ(stages.back()->node().name, "EmptyFinishRoad");

    // Descents count as negative, so a climb followed by an equal dip adds nothing to the height.
    float climb = 0;
    for (const auto& stage : stages)
        climb += stage->spline->Evaluate(1).position.y - stage->spline->Evaluate(0).position.y;
    EXPECT_NEAR(Levels().GetLevelHeight(), climb, 1e-3f);
    for (std::size_t k = 1; k < stages.size(); ++k) {
        const engine::SplineSample end = stages[k - 1]->spline->Evaluate(1), start = stages[k]->spline->Evaluate(0);
        EXPECT_LT(glm::distance(end.position, start.position), 1e-3f) << stages[k]->node().name;
        // A turn of the road is taken up by the next stage, which starts along it
        EXPECT_GT(glm::dot(engine::Flat(end.forward), engine::Flat(start.forward)), 0.98f) << stages[k]->node().name;
    }

    const engine::Node& finish = *Find<RuntimeLevelCreator>().finishPlatform;
    // The platform stands where the last stage before the finish road ends, hence size() - 2.
    const engine::SplineSample roadEnd = stages[stages.size() - 2]->spline->Evaluate(1);
    EXPECT_LT(glm::distance(finish.Position(), roadEnd.position), 1e-3f);
    EXPECT_GT(glm::dot(finish.Forward(), engine::Flat(roadEnd.forward)), 0.99f);
    EXPECT_EQ(Levels().GetLevelRoads().size(), stages.size());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBuilderTest,
                         testing::Values("LINES", "RIGHT,N1,LEFT", "UP,N2,DOWN,HILL", "SWERVE,SNAKE,RIGHT,RIGHT,DIP"),
                         [](const auto& info) {
                             // GoogleTest allows no commas in test names, so RIGHT,N1,LEFT becomes
                             // RIGHTN1LEFT.
                             std::string name = info.param;
                             std::erase(name, ',');
                             return name;
                         });

}  // namespace
}  // namespace game
