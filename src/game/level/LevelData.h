#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace game {

class Level;

/// The asset that describes one level.
struct LevelData {
    int levelID = 0;
    std::string stageIDs;  // separated by commas, without spaces
    std::vector<float> thresholdMultipliers{1, 1, 1, 1};
    engine::Ref<Level> tempLevel;

    static void Describe(engine::Fields<LevelData>& f);

    /// Builds the level's own stages with the scene's builder, to look at.
    void CreateTempLevel();
    void DeleteTempLevel();
};

}  // namespace game
