/*
 * Gathers the road meshes, pickups and gates under one stage, and passes group changes, character
 * changes and renderer queries on to them. OnCreate fills the spline, the meshes and the pickups.
 * The gates wait for FindDoors, so UpdateChallengeDoors reaches none before that call.
 */
#include "game/level/Stage.h"

#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "game/doors/DoorManagerBase.h"
#include "game/level/PlatformRotater.h"
#include "game/player/CollectItem.h"

namespace game {

void Stage::Describe(engine::Fields<Stage>& f) { f("ID", &Stage::ID)("lockTheStage", &Stage::lockTheStage); }

void Stage::OnCreate() {
    spline = node().Get<engine::Spline>();
    FindMeshs();
    CollectItemList();
}

float Stage::GetLength() const {
    // Looked up here because the spline field is filled only in OnCreate, and RuntimeLevelCreator
    // measures templates before it copies them. Without a spline the length is 0.
    const engine::Spline* road = node().Get<engine::Spline>();
    return road ? road->Length() : 0;
}

void Stage::FindMeshs() {
    for (const auto& mesh : node().GetAllInChildren<engine::SplineMesh>()) {
        // A renderer is added where a spline mesh has none, so each one found gives an entry.
        meshs.emplace_back(mesh->node().GetOrAdd<engine::MeshRenderer>());
    }
}

void Stage::CollectItemList() { _collectItemList = node().GetAllInChildren<CollectItem>(); }

void Stage::FindDoors() {
    doors = node().GetAllInChildren<DoorManagerBase>();
    for (const auto& gate : doors) gate->InitDoorManager();
}

bool Stage::OpenStageGroup(CollectItemGroup::GroupType groupType) {
    if (lockTheStage || _collectItemList.empty()) return false;
    for (const auto& item : _collectItemList) item->OpenProperGroup(groupType, -node().Forward());
    return true;
}

void Stage::OpenSelfGroups() {
    for (const auto& item : _collectItemList) item->OpenSelfGroup(-node().Forward());
}

void Stage::UpdateChallengeDoors(CharacterType selectedCharacter) {
    for (const auto& gate : doors) gate->OnCharacterSelected(selectedCharacter);
}

void Stage::GetMeshRenderers(std::vector<engine::Ref<engine::MeshRenderer>>& list) const {
    list.insert(list.end(), meshs.begin(), meshs.end());
}

void Stage::GetCollectableRenderers(std::vector<engine::Ref<engine::Node>>& list) const {
    AppendModels(list, [](const CollectItem& item) {
        return item.openedGroupType != CollectItem::GroupType::Gold &&
               item.openedGroupType != CollectItem::GroupType::Humanoid;
    });
}

void Stage::GetGoldRenderers(std::vector<engine::Ref<engine::Node>>& list) const {
    // Goes by the item's own type, whereas the collectable list goes by the group that is open.
    AppendModels(list, [](const CollectItem& item) { return item.itemType == CollectItem::ItemType::Gold; });
}

// The test is a plain function pointer, so the lambdas passed in cannot capture anything.
void Stage::AppendModels(std::vector<engine::Ref<engine::Node>>& list, bool (*wanted)(const CollectItem&)) const {
    for (const auto& item : _collectItemList) {
        if (item->isMoving || !wanted(*item)) continue;
        if (item->node().GetInParents<PlatformRotater>()) return;
        // openedItem may be null, so it is tested before its model is read; pickups already taken
        // are left out.
        if (item->openedItem && !item->IsTaken()) list.push_back(item->openedItem->currentItem);
    }
}

}  // namespace game
