#include "app/Modules.h"

#include "MarketingSDK/Register.h"
#include "utility/Register.h"

namespace app {

void RegisterModules() {
    utility::RegisterTypes();
    marketing::RegisterTypes();
}

}  // namespace app
