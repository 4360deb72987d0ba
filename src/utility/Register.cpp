/*
 * Makes the save manager, the input handler and the dynamic settings known to the engine, each
 * under its class name.
 */
#include "utility/Register.h"

#include "utility/helpers/DynamicSettings.h"
#include "utility/input/InputHandler.h"
#include "utility/save/SaveManager.h"

namespace utility {

void RegisterTypes() {
    engine::RegisterComponent<SaveManager>("SaveManager");
    engine::RegisterComponent<InputHandler>("InputHandler");
    engine::RegisterComponent<DynamicSettings>("DynamicSettings");
}

}  // namespace utility
