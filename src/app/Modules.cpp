#include "app/Modules.h"

namespace app {

void RegisterModules() {}

}  // namespace app
