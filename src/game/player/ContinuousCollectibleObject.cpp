/*
 * Hands out charityPoint and switches the collider off in the same call, so that the pit is not
 * touched again.
 */
#include "game/player/ContinuousCollectibleObject.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"

namespace game {

void ContinuousCollectibleObject::Describe(engine::Fields<ContinuousCollectibleObject>& f) {
    f("charityPoint", &ContinuousCollectibleObject::charityPoint)("collider", &ContinuousCollectibleObject::collider);
}

float ContinuousCollectibleObject::ObjectCollected() {
    collider->SetEnabled(false);
    return charityPoint;
}

}  // namespace game
