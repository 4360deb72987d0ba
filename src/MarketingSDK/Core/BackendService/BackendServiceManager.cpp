/*
 * Creates the backend platform, repeats its events and starts it, either in the usual way or by
 * force.
 */
#include "MarketingSDK/Core/BackendService/BackendServiceManager.h"

#include "MarketingSDK/Core/Settings.h"

namespace marketing {

BackendServiceManager::BackendServiceManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::InternetConnected),
      _platform(CreatePlatform<BackendServicePlatformBase>(*this, settings.BackendServicePlatformTypeName,
                                                           DummyPlatformTypeName)) {
    // The platform's OnInitializeFinished comes out here as OnInitialized. The links are made
    // before either way of starting, so a platform that finishes at once is still heard.
    Relay(_platform->OnInitializeFinished, OnInitialized);
    Relay(_platform->OnUserDataUpdated, OnUserDataUpdated);
    Relay(_platform->OnServerChanged, OnServerChanged);
    SDKLog::Info("Backend Service Manager created.");
}

void BackendServiceManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Backend Service Manager.");
    _platform->Initialize(dataSharable);
}

void BackendServiceManager::ForceInitialize(std::function<void(bool)> onComplete) {
    SDKLog::Info("Forced Initializing Backend Service Manager.");
    // The callback is moved into the platform's call, so onComplete mustn't be used after this
    // line.
    _platform->ForceInitialize(std::move(onComplete));
}

}  // namespace marketing
