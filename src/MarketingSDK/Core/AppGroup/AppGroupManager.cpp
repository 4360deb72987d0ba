/*
 * Builds the manager around the platform whose type name the settings give, with the dummy's name
 * passed as well.
 */
#include "MarketingSDK/Core/AppGroup/AppGroupManager.h"

#include "MarketingSDK/Core/Settings.h"

namespace marketing {

// The base is built before _platform, so CreatePlatform receives a manager whose base part is
// complete.
AppGroupManager::AppGroupManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize, -1),
      _platform(CreatePlatform<AppGroupPlatformBase>(*this, settings.AppGroupPlatformTypeName, DummyPlatformTypeName)) {
}

}  // namespace marketing
