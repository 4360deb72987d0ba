/*
 * Holds the level list, the level now standing and the index it came from, and gives access to its
 * roads, renderers, gates and pickups. Progress is not cached in these fields but read from the
 * preferences on each call. Calls that reach into activeLevel need PrepareNewLevel to have built a
 * level first.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"
#include "game/common/UsedList.h"
#include "game/level/LevelData.h"
#include "game/player/CollectItemGroup.h"

namespace engine {
class MeshRenderer;
class Spline;
}  // namespace engine

namespace game {

class Level;
class RuntimeLevelCreator;

/// Keeps the player's progress and chooses the level: the list in order once, then at random without repeat.
class LevelManager : public engine::Component {
public:
    // The list stored with the component; InitLevelManager copies it into activeLevels.
    std::vector<std::shared_ptr<LevelData>> defaultLevels;
    // The list that is played; its size decides when the first pass ends.
    std::vector<std::shared_ptr<LevelData>> activeLevels;
    engine::Ref<Level> activeLevel;
    // An index into activeLevels, not the number that the player sees.
    int currentLevelIndex = 0;

    static void Describe(engine::Fields<LevelManager>& f);

    void OnCreate() override;

    void InitLevelManager();
    void PrepareNewLevel(bool goNextLevel);

    /// The level number that the player sees.
    int GetTotalLevelCount() const;
    void SetTotalLevelCount(int count);
    // Moves the visible number and the ordered index on together; it builds nothing.
    void UpdateTotalLevelCount();
    int OrderedLevelIndex() const;
    bool FirstLoopCompleted() const;

    int GetCurrentLevelID() const;
    const std::vector<float>& MultiplierPars() const;
    std::vector<engine::Ref<engine::Spline>> GetLevelRoads() const;
    float GetLevelHeight() const;
    /// These three append to the list.
    void GetLevelMeshRenderers(std::vector<engine::Ref<engine::MeshRenderer>>& list) const;
    void GetLevelCollectableRenderers(std::vector<engine::Ref<engine::Node>>& list) const;
    void GetLevelGoldRenderers(std::vector<engine::Ref<engine::Node>>& list) const;

    void UpdateChallengeDoors(CharacterType selectedCharacter);
    void ChangeOpenedGroup(CollectItemGroup::GroupType selectedGroupType);

private:
    void UpdateLevelIndex();
    int GetLevelIndex();
    void CreateLevelRuntime(bool goNextLevel);
    void DestroyLevel();

    engine::Ref<RuntimeLevelCreator> runtimeLevelCreator;
    // Empty until InitLevelManager; drawing an index before that throws from value().
    std::optional<UsedList<int>> usedLevelIndexs;
};

}  // namespace game
