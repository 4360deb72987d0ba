/*
 * Puts one remote-config platform, chosen by type name in the settings, behind the SDK's manager
 * interface. State lives in the platform: the getters read its flags, and SetLoadingCompleted
 * writes the flag that decides whether a later fetch counts as in loading. Fetch events travel
 * from the platform through the private handler to the manager's own OnRemoteFetched.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigManager.h"

#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"
#include "MarketingSDK/Core/Settings.h"

namespace marketing {

RemoteConfigManager::RemoteConfigManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize),
      _remoteConfigPlatform(CreatePlatform<RemoteConfigPlatformBase>(*this, settings.RemoteConfigPlatformTypeName,
                                                                     DummyPlatformTypeName)) {
    // Subscribed in the constructor, ahead of Initialize, so a fetch that Initialize sets off
    // finds the handler in place.
    _remoteConfigPlatform->OnRemoteFetched.Subscribe(this, &RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched);
    SDKLog::Info("Remote Config Manager created.");
    // Only a reminder: the check logs a warning if the flag is still unset, and does not complete
    // loading itself.
    MonoHandler.Delay(10, [this] { LoadingCompletedCheck(); });
}

// Defined here because unique_ptr needs the complete platform type to delete it, and the header
// only forward-declares it.
RemoteConfigManager::~RemoteConfigManager() = default;

bool RemoteConfigManager::IsInitialized() const { return _remoteConfigPlatform->IsInitialized; }
bool RemoteConfigManager::IsRemoteFetched() const { return _remoteConfigPlatform->IsRemoteFetched; }
bool RemoteConfigManager::IsLoadingCompleted() const { return _remoteConfigPlatform->IsLoadingCompleted; }

void RemoteConfigManager::SetLoadingCompleted() {
    // Set before the event, so subscribers that ask IsLoadingCompleted already get true.
    _remoteConfigPlatform->IsLoadingCompleted = true;
    OnLoadingCompleted();
}

void RemoteConfigManager::SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime, Text lastExperimentID) {
    _remoteConfigPlatform->SetUserProperties(isFirstSession, firstSessionTime, lastExperimentID);
}

void RemoteConfigManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Remote Config Manager.");
    _remoteConfigPlatform->Initialize(dataSharable);
}

void RemoteConfigManager::Shutdown() { _remoteConfigPlatform->Shutdown(); }

void RemoteConfigManager::OnDataSharableChanged(bool dataSharable) { _remoteConfigPlatform->TellConsent(dataSharable); }

void RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float fetchTime) {
    // A platform that raises the event by RemoteFetched() has set the flag already; one that has
    // not is logged, and the event is still passed on.
    if (!IsRemoteFetched()) SDKLog::Error("IsRemoteFecthed must be true after OnRemoteFetched event.");
    SDKLog::Info("Remote config fetched.");
    OnRemoteFetched(isInLoading, fetchTime);
}

void RemoteConfigManager::LoadingCompletedCheck() const {
    if (!IsLoadingCompleted()) SDKLog::Warning("Loading completed flag not set for Remote Config Manager!");
}

}  // namespace marketing
