/*
 * Finds the place of the camera for an effect by asking the EffectDoorManager above the door in
 * the node tree.
 */
#include "game/doors/EffectDoor.h"

#include "game/doors/EffectDoorManager.h"

namespace game {

void EffectDoor::Describe(engine::Fields<EffectDoor>& f) {
    f.Base<DoorBase>()("effectType", &EffectDoor::effectType)("playerSpot", &EffectDoor::playerSpot);
}

engine::Ref<engine::Node> EffectDoor::GetCamera() const {
    auto* gate = node().GetInParents<EffectDoorManager>();
    return gate ? gate->SetVirtualCamera(effectType) : nullptr;
}

}  // namespace game
