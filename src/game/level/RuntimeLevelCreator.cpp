/*
 * Turns a level's stage ids into a row of template copies, each starting where the spline of the
 * one before ends. CreateLevel drives the work, and _lastSpline carries the joint from one
 * CreateStage to the next, so the order of calls is the order along the road. The stage table must
 * be loaded before that, which OnCreate does. levelStages keeps the stages of the last level
 * built, for the height and for later group changes.
 */
#include "game/level/RuntimeLevelCreator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/spline/Spline.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/Stage.h"
#include "game/level/StageNameSaver.h"
#include "game/ui/store/CollectableItemData.h"
#include "game/ui/store/StoreManager.h"

namespace game {

namespace {

constexpr float kCheckPointBias = 20;     // added to the level's length before it is halved
constexpr float kSmallestStageTurn = 10;  // degrees

// The slope is taken out of both directions first, so a climbing road adds no tilt and only the
// change of heading is left.
float TurnAboutUp(engine::Vec3 from, engine::Vec3 to) {
    return engine::SignedAngle(engine::Normalized(engine::Flat(from)), engine::Normalized(engine::Flat(to)),
                               engine::kUp);
}

CollectItemGroup::GroupType SelectedPickupGroup() {
    const auto* item =
        StoreManager::instance ? StoreManager::instance->GetSelectedItem<CollectableItemData>() : nullptr;
    // Without a store or a selected item this is the group type whose value is zero.
    return item ? item->type : CollectItemGroup::GroupType{};
}

Stage& StageOn(const engine::Node& root) {
    Stage* stage = root.Get<Stage>();
    if (!stage) throw engine::LoadError(fmt::format("the stage template \"{}\" has no Stage", root.name));
    return *stage;
}

}  // namespace

void RuntimeLevelCreator::Describe(engine::Fields<RuntimeLevelCreator>& f) {
    f("finishPlatform", &RuntimeLevelCreator::finishPlatform);
}

void RuntimeLevelCreator::InitializeStages() { _stageIdTable = engine::Assets().Load<StageNameSaver>("StagesInfo"); }

Level& RuntimeLevelCreator::CreateLevel(const LevelData& levelData, Purpose purpose) {
    _purpose = purpose;
    levelStages.clear();
    // With no last spline the first stage goes to the origin; otherwise it would start at the end
    // of the previous level.
    _lastSpline = nullptr;
    CreateEmptyRoad(levelData.levelID);
    if (purpose == Purpose::Play) {
        CreateStage("D");
        CreateStage("CHO");
    }
    const std::string_view ids = engine::Trim(levelData.stageIDs);
    if (!ids.empty()) CreateOwnStages(engine::Split(ids, ','));
    // Placed before the closing road is added, so the platform stands where that road begins and
    // not at its end.
    CreateFinishParts();
    CreateStage("EmptyFinishRoad");
    // InitLevel reads the level's children, so it has to follow the last CreateStage.
    currentLevel->InitLevel();
    return *currentLevel;
}

void RuntimeLevelCreator::CreateEmptyRoad(int levelID) {
    currentLevel = engine::Node::Create(fmt::format("Level {}", levelID), &node()).Add<Level>();
    currentLevel->levelID = levelID;
}

void RuntimeLevelCreator::CreateOwnStages(const std::vector<std::string>& ids) {
    float total = kCheckPointBias;
    // Measured on the templates, because the halfway point must be known before the first copy is
    // placed.
    for (const std::string& id : ids) total += StageOn(FindPart(id).Root()).GetLength();

    float placed = 0;
    bool hasCheckPoint = false;
    for (const std::string& id : ids) {
        placed += CreateStage(id);
        // Stages of 50 and 50 make a total of 120, so the first, at 50, is short of 60 and the
        // checkpoint follows the second; without the bias it would follow the first. Stages that
        // add up to less than 20 never reach the half and get no checkpoint.
        if (hasCheckPoint || placed < total / 2) continue;
        CreateStage("CHCK");
        hasCheckPoint = true;
    }
}

float RuntimeLevelCreator::CreateStage(const std::string& stageID) {
    Stage& stage = StageOn(InstantiateRoad(FindPart(stageID)));
    levelStages.emplace_back(stage);
    if (_purpose == Purpose::Play) {
        stage.FindDoors();
        stage.OpenStageGroup(SelectedPickupGroup());
    }
    return stage.GetLength();
}

std::vector<std::string> RuntimeLevelCreator::StageIDs() const {
    std::vector<std::string> ids;
    for (const StageNameSaver::StageInfo& info : _stageIdTable->stageInfos) ids.push_back(info.id);
    return ids;
}

engine::Template RuntimeLevelCreator::FindPart(const std::string& stageID) const {
    const std::string& name = _stageIdTable->NameOf(stageID);
    for (const engine::EnumMember& folder : engine::EnumMembers<FolderName>()) {
        const std::string path = fmt::format("{}/{}", folder.name, name);
        if (engine::Assets().Exists(path)) return engine::Template::Named(path);
    }
    throw engine::LoadError(fmt::format("the template \"{}\" of the stage \"{}\" is missing", name, stageID));
}

engine::Node& RuntimeLevelCreator::InstantiateRoad(const engine::Template& part) {
    // The turn is worked out on the template, so that the copy's creation steps see it in its final place.
    float angle = 0;
    if (_lastSpline) {
        const engine::Ref<engine::Spline> road = part.Root().Get<engine::Spline>();
        angle = TurnAboutUp(road->Evaluate(0).forward, _lastSpline->Evaluate(1).forward);
        // A difference of 6 degrees is dropped and the stage keeps its template's heading, while
        // one of 90 is applied in full.
        if (std::abs(angle) < kSmallestStageTurn) angle = 0;
    }
    // The turn is applied on top of the template's own rotation, which is therefore kept.
    const engine::Quat rotation = engine::AngleAxis(angle, engine::kUp) * part.Root().LocalRotation();
    engine::Node& copy = part.Instantiate(GetStartPoint(), rotation, &currentLevel->node());
    // Replaced only now, since the angle and the start point above both need the previous road.
    _lastSpline = copy.Get<engine::Spline>();
    return copy;
}

engine::Vec3 RuntimeLevelCreator::GetStartPoint() const {
    return _lastSpline ? _lastSpline->Evaluate(1).position : engine::Vec3(0);
}

void RuntimeLevelCreator::CreateFinishParts() {
    finishPlatform->SetPosition(GetStartPoint());
    if (!_lastSpline) return;
    // The platform is moved, not created, so it still has the heading of the level before; turning
    // by the remaining difference is right from any heading.
    finishPlatform->Rotate(TurnAboutUp(finishPlatform->Forward(), _lastSpline->Evaluate(1).forward), engine::kUp);
}

float RuntimeLevelCreator::CalculateLevelHeight() const {
    float height = 0;
    for (const auto& stage : levelStages) {
        // Only the two ends count: a stage that climbs 5 and then drops 2 adds 3. Lead-in,
        // checkpoint and closing road are included.
        height += stage->spline->Evaluate(1).position.y - stage->spline->Evaluate(0).position.y;
    }
    return height;
}

void RuntimeLevelCreator::ChangedOpenedGroupOnRuntime(CollectItemGroup::GroupType selectedGroupType) {
    for (const auto& stage : levelStages) {
        if (stage) stage->OpenStageGroup(selectedGroupType);
    }
}

}  // namespace game
