/*
 * Lists the stored fields of a level asset, and builds or removes a preview of it in the current
 * scene.
 */
#include "game/level/LevelData.h"

#include "engine/scene/Scene.h"
#include "game/level/Level.h"
#include "game/level/RuntimeLevelCreator.h"

namespace game {

void LevelData::Describe(engine::Fields<LevelData>& f) {
    f("levelID", &LevelData::levelID);
    f("stageIDs", &LevelData::stageIDs);
    f("thresholdMultipliers", &LevelData::thresholdMultipliers);
}

void LevelData::CreateTempLevel() {
    const engine::Ref<RuntimeLevelCreator> builder = engine::CurrentScene().Find<RuntimeLevelCreator>();
    // An earlier preview is removed before its replacement is built, so the two never stand
    // together.
    DeleteTempLevel();
    tempLevel = builder->CreateLevel(*this, RuntimeLevelCreator::Purpose::Preview);
}

void LevelData::DeleteTempLevel() {
    if (tempLevel) tempLevel->node().DestroyNow();
}

}  // namespace game
