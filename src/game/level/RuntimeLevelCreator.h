#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/player/CollectItemGroup.h"

namespace engine {
class Spline;
}

namespace game {

class Level;
class Stage;
struct LevelData;
struct StageNameSaver;

/// Builds a level by chaining stage templates end to end.
class RuntimeLevelCreator : public engine::Component {
public:
    /// The asset folders searched for a template, in this order.
    enum class FolderName { LevelStages, TestStages };
    /// A preview has no lead-in, and leaves gates and pickups as their templates have them.
    enum class Purpose { Play, Preview };

    engine::Ref<engine::Node> finishPlatform;

    static void Describe(engine::Fields<RuntimeLevelCreator>& f);

    void OnCreate() override { InitializeStages(); }

    Level& CreateLevel(const LevelData& levelData, Purpose purpose = Purpose::Play);
    /// Throws LoadError for an id without a template.
    engine::Template FindPart(const std::string& stageID) const;
    /// Every stage id that a level may name.
    std::vector<std::string> StageIDs() const;
    /// The level's total climb.
    float CalculateLevelHeight() const;
    void ChangedOpenedGroupOnRuntime(CollectItemGroup::GroupType selectedGroupType);

private:
    void InitializeStages();
    void CreateEmptyRoad(int levelID);
    void CreateOwnStages(const std::vector<std::string>& ids);
    /// Returns the stage's length.
    float CreateStage(const std::string& stageID);
    engine::Node& InstantiateRoad(const engine::Template& part);
    engine::Vec3 GetStartPoint() const;
    void CreateFinishParts();

    std::shared_ptr<StageNameSaver> _stageIdTable;
    Purpose _purpose = Purpose::Play;
    engine::Ref<engine::Spline> _lastSpline;
    engine::Ref<Level> currentLevel;
    std::vector<engine::Ref<Stage>> levelStages;
};

}  // namespace game
