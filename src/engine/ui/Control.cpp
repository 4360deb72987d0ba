/*
 * Tells whether a control can be used, looking up its node's groups only once its own state allows
 * it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Control::Describe(Fields<Control>& f) { f("interactable", &Control::interactable); }

bool Control::IsUsable() const {
    if (!IsRunning() || !interactable) return false;
    const GroupState groups = GroupState::Of(&node());
    return groups.interactable && groups.alpha > 0;
}

}  // namespace engine
