#include <gtest/gtest.h>

#include <set>

#include "engine/core/Object.h"
#include "game/GameFixture.h"
#include "game/level/Level.h"
#include "game/level/Stage.h"
#include "game/level/StageNameSaver.h"

namespace game {
namespace {

class ShippedLevelsTest : public test::GameFixture {};

TEST_F(ShippedLevelsTest, EveryLevelBuildsAndEveryStageIsUsed) {
    Boot();
    std::set<std::string> used;
    const auto levels = Levels().defaultLevels;
    ASSERT_GE(levels.size(), 5u);
    std::set<int> ids;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE(levels[k]->stageIDs);
        EXPECT_TRUE(ids.insert(levels[k]->levelID).second);
        EXPECT_EQ(levels[k]->thresholdMultipliers.size(), 4u);
        Levels().currentLevelIndex = static_cast<int>(k);
        Game().RetryGameplay(false);
        EXPECT_EQ(Levels().GetCurrentLevelID(), levels[k]->levelID);
        for (const auto& stage : Levels().activeLevel->stages) {
            EXPECT_GT(stage->GetLength(), 0);
            used.insert(stage->node().name);
        }
    }
    // Every stage template of the table takes part in some level
    for (const auto& info : engine::Assets().Load<StageNameSaver>("StagesInfo")->stageInfos) {
        const std::size_t member = info.name.find('#');  // a template of a file of several
        const std::string name = member == std::string::npos ? info.name : info.name.substr(member + 1);
        EXPECT_TRUE(used.contains(name)) << info.id << " (" << info.name << ") is in no level";
    }
}

// The first pass over the levels builds what the game keeps for reuse once it has met it; from then on a level built
// again leaves as many engine objects alive as in the pass before, however many levels came in between.
TEST_F(ShippedLevelsTest, RebuildingEveryLevelLeavesTheSameObjectsAlive) {
    Boot();
    const std::size_t count = Levels().defaultLevels.size();
    std::vector<int> passBefore;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            Levels().currentLevelIndex = static_cast<int>(k);
            Game().RetryGameplay(false);
            app.Frames();
            if (round == 1) {
                passBefore.push_back(engine::Object::LiveCount());
            } else if (round == 2) {
                EXPECT_EQ(engine::Object::LiveCount(), passBefore[k]) << "level " << Levels().GetCurrentLevelID();
            }
        }
    }
}

}  // namespace
}  // namespace game
