/*
 * Creates the audio advert platform and joins its ten events to the manager's own, so listeners
 * deal with the manager alone.
 */
#include "MarketingSDK/Core/AudioAds/AudioAdManager.h"

#include "MarketingSDK/Core/Settings.h"

namespace marketing {

AudioAdManager::AudioAdManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize),
      _platform(CreatePlatform<AudioAdPlatformBase>(*this, settings.AudioAdPlatformTypeName, DummyPlatformTypeName)) {
    // Joined in the constructor, ahead of Initialize, so events raised while the platform starts
    // get through. An event added to AudioAdEvents needs its own line here, or the manager's copy
    // stays silent.
    Relay(_platform->OnAdRequestStarted, OnAdRequestStarted);
    Relay(_platform->OnAdRequestCompleted, OnAdRequestCompleted);
    Relay(_platform->OnAdPlaybackStarted, OnAdPlaybackStarted);
    Relay(_platform->OnAdPlaybackCompleted, OnAdPlaybackCompleted);
    Relay(_platform->OnAdPaused, OnAdPaused);
    Relay(_platform->OnAdResumed, OnAdResumed);
    Relay(_platform->OnError, OnError);
    Relay(_platform->OnDeviceVolumeAboveThreshold, OnDeviceVolumeAboveThreshold);
    Relay(_platform->OnDeviceVolumeBelowThreshold, OnDeviceVolumeBelowThreshold);
    Relay(_platform->OnSkipButtonAvailable, OnSkipButtonAvailable);
    SDKLog::Info("AudioAd Manager created.");
}

void AudioAdManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing AudioAd Manager.");
    // The session details are ignored, and only the consent reaches the platform.
    _platform->Initialize(dataSharable);
}

}  // namespace marketing
