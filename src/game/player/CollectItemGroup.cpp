/*
 * Switches a group's good and bad models to suit the item type and remembers the visible one in
 * currentItem. When the node also holds an EnemyGroup, the choice of person and the walk are
 * passed on to it.
 */
#include "game/player/CollectItemGroup.h"

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"
#include "game/player/EnemyGroup.h"

namespace game {

void CollectItemGroup::Describe(engine::Fields<CollectItemGroup>& f) {
    f("type", &CollectItemGroup::type)("badItem", &CollectItemGroup::badItem)("goodItem", &CollectItemGroup::goodItem);
    f("haloGoodParticle", &CollectItemGroup::haloGoodParticle)("haloBadParticle", &CollectItemGroup::haloBadParticle);
}

void CollectItemGroup::ChangeItem(CollectItemType itemType, bool isMoving) {
    // Gold passes both tests, so it shows both models where a bad one exists. An OutItem needs
    // badItem, since currentItem is used below.
    goodItem->SetActive(itemType != CollectItemType::OutItem);
    if (badItem) badItem->SetActive(itemType != CollectItemType::InItem);
    if (auto* people = node().Get<EnemyGroup>()) people->OpenHumanoid(itemType, isMoving);

    currentItem = itemType == CollectItemType::OutItem ? badItem : goodItem;
    if (itemType == CollectItemType::Gold) return;
    if (auto* model = currentItem->GetInChildren<engine::MeshRenderer>()) currentItem = model->node();
}

void CollectItemGroup::CloseParticle() {
    for (const auto& halo : {haloGoodParticle, haloBadParticle}) {
        if (halo) halo->SetActive(false);
    }
}

void CollectItemGroup::StartHumanoidMove(float distance, float moveSpeed, float turnTime, engine::Node& itemTransform) {
    // itemTransform is the pickup's own node, so its collider travels with the person.
    engine::Ref(node().Get<EnemyGroup>())->StartWalk(distance, moveSpeed, turnTime, itemTransform);
}

}  // namespace game
