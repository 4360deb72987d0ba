/*
 * Entering a door makes the gate above it vanish and show its burst; a door outside a gate does
 * nothing.
 */
#include "game/doors/DoorBase.h"

#include "game/doors/DoorManagerBase.h"

namespace game {

void DoorBase::Describe(engine::Fields<DoorBase>& f) {
    f("valueType", &DoorBase::valueType)("value", &DoorBase::value);
}

void DoorBase::OnEntered() {
    auto* gate = node().GetInParents<DoorManagerBase>();
    if (!gate) return;
    gate->DisableDoors();
    gate->ShowBurst(*this);
}

}  // namespace game
