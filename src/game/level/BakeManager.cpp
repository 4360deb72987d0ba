/*
 * Merges nodes into three meshes and takes pickups out again as they are collected. Each Bake call
 * replaces what its baker held; for collectables and gold, Watch then listens to the items that
 * own the pieces. A collected item is removed from both of those bakers, while the finish row is
 * merged without being watched.
 */
#include "game/level/BakeManager.h"

#include "engine/render/MeshBaker.h"
#include "game/player/CollectItem.h"

namespace game {

namespace {

// An empty list leaves the baker as it was. Otherwise the old pieces are cleared first, so that
// they are not drawn along with the new ones.
void Rebake(engine::MeshBaker& baker, const BakeManager::Pieces& objects) {
    if (objects.empty()) return;
    baker.Clear();
    baker.castsShadow = false;
    baker.Add(objects);
}

}  // namespace

void BakeManager::Describe(engine::Fields<BakeManager>& f) {
    f("collectableBaker", &BakeManager::collectableBaker);
    f("goldBaker", &BakeManager::goldBaker);
    f("finishBaker", &BakeManager::finishBaker);
    f("useBake", &BakeManager::useBake);
}

void BakeManager::BakeCollectables(const Pieces& objects) {
    Rebake(*collectableBaker, objects);
    Watch(objects);
}

void BakeManager::BakeGolds(const Pieces& objects) {
    Rebake(*goldBaker, objects);
    Watch(objects);
}

void BakeManager::BakeFinishParts(const Pieces& objects) {
    Rebake(*finishBaker, objects);
}

void BakeManager::Watch(const Pieces& objects) {
    for (const auto& object : objects) {
        // The listed piece may sit below its item in the tree. The same item can come up again,
        // through a second piece or a later bake, hence Resubscribe below. A piece without an item
        // stays merged until the next bake.
        CollectItem* item = object->GetInParents<CollectItem>();
        if (!item) continue;
        // A piece of big gold can be in both meshes.
        item->ItemCollected.Resubscribe(this, [this](CollectItem& taken) {
            OnCollectableCollected(taken);
            OnGoldCollected(taken);
        });
    }
}

// Looks up the opened variant's current node at the time of collection, so this has to be the node
// that was baked.
void BakeManager::OnCollectableCollected(CollectItem& item) { DeleteCollectable(item.openedItem->currentItem); }

void BakeManager::OnGoldCollected(CollectItem& item) { DeleteGold(item.openedItem->currentItem); }

void BakeManager::DeleteCollectable(engine::Ref<engine::Node> piece) { collectableBaker->Remove(piece); }

void BakeManager::DeleteGold(engine::Ref<engine::Node> piece) { goldBaker->Remove(piece); }

}  // namespace game
