/*
 * Picks the next level, has it built by the RuntimeLevelCreator on the same node, and answers
 * questions about the level now standing. Progress lives in the preferences: a total count, an
 * ordered index and a flag for the finished first pass. InitLevelManager must run before
 * PrepareNewLevel, since it fills activeLevels and creates the list of used indexes.
 * UpdateTotalLevelCount moves the progress on, and PrepareNewLevel(true) then reads it.
 */
#include "game/level/LevelManager.h"

#include <algorithm>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/level/Level.h"
#include "game/level/RuntimeLevelCreator.h"
#include "game/level/Stage.h"

namespace game {

namespace {

constexpr std::string_view kTotalLevelCountKey = "TotalLevelCount";
constexpr std::string_view kOrderedLevelIndexKey = "OrderedLevelIndex";
constexpr std::string_view kFirstLoopCompletedKey = "FirstLoopCompleted";

/// A stored count may be anything, so it stops at the largest int.
int NextCount(int count) { return engine::ToInt(count + 1.0); }

}  // namespace

void LevelManager::Describe(engine::Fields<LevelManager>& f) { f("defaultLevels", &LevelManager::defaultLevels); }

void LevelManager::OnCreate() { runtimeLevelCreator = node().Get<RuntimeLevelCreator>(); }

void LevelManager::InitLevelManager() {
    usedLevelIndexs.emplace("usedLevelIndexs");
    activeLevels = defaultLevels;
}

void LevelManager::PrepareNewLevel(bool goNextLevel) {
    // The old level is destroyed at once, before the new one is built, so their stages never share
    // the scene.
    DestroyLevel();
    CreateLevelRuntime(goNextLevel);
}

void LevelManager::DestroyLevel() {
    if (activeLevel) activeLevel->node().DestroyNow();
}

void LevelManager::CreateLevelRuntime(bool goNextLevel) {
    // With false the index is left alone, so the same level is built again, or entry 0 if none was
    // chosen yet. at() throws when the index is outside the list.
    if (goNextLevel) currentLevelIndex = GetLevelIndex();
    activeLevel = runtimeLevelCreator->CreateLevel(*activeLevels.at(currentLevelIndex));
}

int LevelManager::GetLevelIndex() {
    // With 5 levels, ordered indexes 0 to 4 are used as they are; at 5, or once the flag is set,
    // the index is drawn instead. The size test also covers a stored index that is too large for a
    // shortened list.
    if (!FirstLoopCompleted() && OrderedLevelIndex() < std::ssize(activeLevels)) return OrderedLevelIndex();
    return DrawIndex(usedLevelIndexs.value(), activeLevels.size());
}

// A stored 0 or negative count reads as 1.
int LevelManager::GetTotalLevelCount() const { return std::max(1, engine::Prefs().GetInt(kTotalLevelCountKey, 1)); }

void LevelManager::SetTotalLevelCount(int count) {
    engine::Prefs().SetInt(kTotalLevelCountKey, count);
    marketing::MarketingSDK::Analytics().UpdateLevel(count);
}

void LevelManager::UpdateTotalLevelCount() {
    engine::log::Info("Level Updated");
    SetTotalLevelCount(NextCount(GetTotalLevelCount()));
    UpdateLevelIndex();
}

// The lower bound matters because the result is used as an index into activeLevels.
int LevelManager::OrderedLevelIndex() const { return std::max(0, engine::Prefs().GetInt(kOrderedLevelIndexKey)); }

bool LevelManager::FirstLoopCompleted() const { return engine::Prefs().GetInt(kFirstLoopCompletedKey) == 1; }

void LevelManager::UpdateLevelIndex() {
    const int index = NextCount(OrderedLevelIndex());
    engine::Prefs().SetInt(kOrderedLevelIndexKey, index);
    // With 5 levels, the step from 4 to 5 sets the flag. Nothing in this class clears it, so
    // levels added to the list later are reached only by the draw.
    if (index >= std::ssize(activeLevels)) engine::Prefs().SetInt(kFirstLoopCompletedKey, 1);
}

int LevelManager::GetCurrentLevelID() const { return activeLevel->levelID; }

const std::vector<float>& LevelManager::MultiplierPars() const {
    return activeLevels.at(currentLevelIndex)->thresholdMultipliers;
}

std::vector<engine::Ref<engine::Spline>> LevelManager::GetLevelRoads() const { return activeLevel->GetLevelSplines(); }

// The height comes from the creator's own stage list and not from activeLevel, so it describes
// whichever level that creator built last.
float LevelManager::GetLevelHeight() const { return runtimeLevelCreator->CalculateLevelHeight(); }

void LevelManager::GetLevelMeshRenderers(std::vector<engine::Ref<engine::MeshRenderer>>& list) const {
    for (const auto& stage : activeLevel->stages) stage->GetMeshRenderers(list);
}

void LevelManager::GetLevelCollectableRenderers(std::vector<engine::Ref<engine::Node>>& list) const {
    for (const auto& stage : activeLevel->stages) stage->GetCollectableRenderers(list);
}

void LevelManager::GetLevelGoldRenderers(std::vector<engine::Ref<engine::Node>>& list) const {
    for (const auto& stage : activeLevel->stages) stage->GetGoldRenderers(list);
}

void LevelManager::UpdateChallengeDoors(CharacterType selectedCharacter) {
    for (const auto& stage : activeLevel->stages) stage->UpdateChallengeDoors(selectedCharacter);
}

void LevelManager::ChangeOpenedGroup(CollectItemGroup::GroupType selectedGroupType) {
    runtimeLevelCreator->ChangedOpenedGroupOnRuntime(selectedGroupType);
}

}  // namespace game
