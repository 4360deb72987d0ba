/*
 * Puts one native advert platform, picked by type name in the settings, behind the manager: calls
 * go down to it and its events come back up through relays. The relays are set in the constructor,
 * so an event the platform raises during Initialize already reaches the manager's listeners.
 */
#include "MarketingSDK/Core/NativeAds/NativeAdManager.h"

#include "MarketingSDK/Core/Settings.h"

namespace marketing {

// The base is built first, because CreatePlatform reads MonoHandler and Settings from the manager
// it is given.
NativeAdManager::NativeAdManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize, -1),
      _platform(CreatePlatform<NativeAdPlatformBase>(*this, settings.NativeAdPlatformTypeName, DummyPlatformTypeName)) {
    Relay(_platform->OnUserMessageAdded, OnUserMessageAdded);
    Relay(_platform->OnChannelImpressionEarned, OnChannelImpressionEarned);
    Relay(_platform->OnChannelEmpty, OnChannelEmpty);
    Relay(_platform->OnChannelPlaybackStarted, OnChannelPlaybackStarted);
    Relay(_platform->OnChannelPlaybackCompleted, OnChannelPlaybackCompleted);
    Relay(_platform->OnReady, OnReady);
    Relay(_platform->OnFailed, OnFailed);
    Relay(_platform->OnPlaybackStarted, OnPlaybackStarted);
    Relay(_platform->OnPlaybackEmpty, OnPlaybackEmpty);
}

// Returning from here does not mean ready: the platform's IsInitialized turns true when it calls
// Ready, and back to false when it calls Fail. The two first-session arguments are not used.
void NativeAdManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Native Ad Manager.");
    _platform->Initialize(dataSharable);
}

void NativeAdManager::PlayFallbackIfNeeded() {
    SDKLog::Info("PlayFallbackIfNeeded is trigged.");
    _platform->PlayFallbackIfNeeded();
}

void NativeAdManager::PlayDefaultClip() {
    SDKLog::Info("Default Clip played.");
    _platform->PlayDefaultClip();
}

void NativeAdManager::ResetTags(Text tags, Text channelName) {
    SDKLog::Info("Reset tags for " + channelName);
    _platform->ResetTags(tags, channelName);
}

void NativeAdManager::Resync(Text channelName) {
    SDKLog::Info("Resync " + channelName);
    _platform->Resync(channelName);
}

}  // namespace marketing
