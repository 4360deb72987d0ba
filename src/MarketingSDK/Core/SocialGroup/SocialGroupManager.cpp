/*
 * Builds the group platform named in the settings and starts it when the manager is initialized.
 */
#include "MarketingSDK/Core/SocialGroup/SocialGroupManager.h"

#include "MarketingSDK/Core/Settings.h"

namespace marketing {

SocialGroupManager::SocialGroupManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::InternetConnected),
      _platform(CreatePlatform<Platform>(*this, settings.SocialGroupPlatformTypeName, DummyPlatformTypeName)) {
    SDKLog::Info("Social Group Manager created.");
}

// The platform gets the consent flag alone; the two first-session arguments are unnamed because
// nothing here uses them.
void SocialGroupManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Social Group Manager.");
    _platform->Initialize(dataSharable);
}

}  // namespace marketing
