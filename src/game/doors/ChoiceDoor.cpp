/*
 * Adds the character set to the fields DoorBase describes.
 */
#include "game/doors/ChoiceDoor.h"

namespace game {

void ChoiceDoor::Describe(engine::Fields<ChoiceDoor>& f) {
    f.Base<DoorBase>()("characterID", &ChoiceDoor::characterID);
}

}  // namespace game
