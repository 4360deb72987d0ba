/*
 * Collects a built level's stages from its direct children and hands out their splines in the same
 * order.
 */
#include "game/level/Level.h"

#include "game/level/Stage.h"

namespace game {

void Level::InitLevel() {
    // Cleared first, so a second call does not list the stages twice.
    stages.clear();
    for (const engine::Node* child : node().Children()) {
        if (Stage* stage = child->Get<Stage>()) stages.emplace_back(stage);
    }
}

std::vector<engine::Ref<engine::Spline>> Level::GetLevelSplines() const {
    std::vector<engine::Ref<engine::Spline>> splines;
    for (const auto& stage : stages) splines.push_back(stage->spline);
    return splines;
}

}  // namespace game
