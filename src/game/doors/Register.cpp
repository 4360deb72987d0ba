/*
 * Registers the door components and their managers by name, one call for each type.
 */
#include "game/Register.h"

#include "game/doors/ChallengeDoor.h"
#include "game/doors/ChallengeDoorManager.h"
#include "game/doors/ChoiceDoor.h"
#include "game/doors/ChoiceDoorManager.h"
#include "game/doors/EffectDoor.h"
#include "game/doors/EffectDoorManager.h"
#include "game/doors/NormalDoor.h"
#include "game/doors/NormalDoorManager.h"

namespace game {

// The names are string literals that repeat the class names. Renaming a class therefore leaves its
// registered name as it was until the string is changed as well.
void RegisterDoorTypes() {
    engine::RegisterComponent<ChallengeDoor>("ChallengeDoor");
    engine::RegisterComponent<ChallengeDoorManager>("ChallengeDoorManager");
    engine::RegisterComponent<ChoiceDoor>("ChoiceDoor");
    engine::RegisterComponent<ChoiceDoorManager>("ChoiceDoorManager");
    engine::RegisterComponent<EffectDoor>("EffectDoor");
    engine::RegisterComponent<EffectDoorManager>("EffectDoorManager");
    engine::RegisterComponent<NormalDoor>("NormalDoor");
    engine::RegisterComponent<NormalDoorManager>("NormalDoorManager");
}

}  // namespace game
