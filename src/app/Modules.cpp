#include "app/Modules.h"

#include "MarketingSDK/Register.h"
#include "game/Register.h"
#include "utility/Register.h"

namespace app {

void RegisterModules() {
    utility::RegisterTypes();
    marketing::RegisterTypes();
    game::RegisterTypes();
}

}  // namespace app
