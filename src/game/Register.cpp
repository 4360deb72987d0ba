/*
 * Calls the folders' registration functions one after another; a new folder's function takes
 * effect once added here.
 */
#include "game/Register.h"

namespace game {

void RegisterTypes() {
    RegisterFlowTypes();
    RegisterLevelTypes();
    RegisterPlayerTypes();
    RegisterDoorTypes();
    RegisterSectionTypes();
    RegisterMiniGameTypes();
    RegisterFinishTypes();
    RegisterPresentationTypes();
    RegisterUiTypes();
}

}  // namespace game
