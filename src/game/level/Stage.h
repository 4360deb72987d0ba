#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"
#include "game/player/CollectItemGroup.h"

namespace engine {
class MeshRenderer;
class Spline;
}  // namespace engine

namespace game {

class CollectItem;
class DoorManagerBase;

/// The root of a stage template: one piece of road, with what stands on it.
class Stage : public engine::Component {
public:
    std::string ID;             // a label only
    bool lockTheStage = false;  // its pickups never change group

    engine::Ref<engine::Spline> spline;
    std::vector<engine::Ref<engine::MeshRenderer>> meshs;
    std::vector<engine::Ref<DoorManagerBase>> doors;

    static void Describe(engine::Fields<Stage>& f);

    void OnCreate() override;

    /// Works on a template too.
    float GetLength() const;
    void FindMeshs();
    void CollectItemList();
    /// Sets up every gate.
    void FindDoors();
    void InitStage() { FindDoors(); }

    /// False when the stage is locked or has no pickups.
    bool OpenStageGroup(CollectItemGroup::GroupType groupType);
    void ChangeOpenedGroup(CollectItemGroup::GroupType groupType) { OpenStageGroup(groupType); }
    void OpenSelfGroups();
    void UpdateChallengeDoors(CharacterType selectedCharacter);

    /// These three append to the list. The last two give the models that stand still.
    void GetMeshRenderers(std::vector<engine::Ref<engine::MeshRenderer>>& list) const;
    void GetCollectableRenderers(std::vector<engine::Ref<engine::Node>>& list) const;
    void GetGoldRenderers(std::vector<engine::Ref<engine::Node>>& list) const;

private:
    void AppendModels(std::vector<engine::Ref<engine::Node>>& list, bool (*wanted)(const CollectItem&)) const;

    std::vector<engine::Ref<CollectItem>> _collectItemList;
};

}  // namespace game
