/*
 * Sorts the roll's contacts into gold and obstacles, and raises the events that RuloController
 * subscribes to in OnStart.
 */
#include "game/finish/RuloHitListener.h"

#include "engine/physics/Collider.h"
#include "game/player/CollectItem.h"
#include "game/presentation/VibrationManager.h"

namespace game {

void RuloHitListener::OnContact(engine::Collider& other) {
    if (auto* item = other.node().Get<CollectItem>()) {
        if (item->itemType != CollectItem::ItemType::Gold || item->IsTaken()) return;
        // Subscribers receive the item before its own OnCollect runs.
        OnGetGold(*item, other.node().Position());
        VibrationManager::instance->StartHaptic(engine::Haptic::LightImpact);
        item->OnCollect();
    } else if (other.node().tag == "Obstacle") {
        HitObstacle();
    }
}

}  // namespace game
