#include "app/Modules.h"

#include "utility/Register.h"

namespace app {

void RegisterModules() { utility::RegisterTypes(); }

}  // namespace app
