/*
 * Holds the calls, the events and the result data of an audio advert service. The methods default
 * to doing nothing or to answering 0 or false, so a service overrides only what it supports. Its
 * events reach the rest of the program through AudioAdManager.
 */
#pragma once

#include "MarketingSDK/Core/PlatformBase.h"
#include "MarketingSDK/Core/Utilities/DateTime.h"
#include "engine/audio/AudioSource.h"

namespace marketing {

// Arrives by const reference with OnAdRequestCompleted, so a listener that needs it later should
// copy it. Copies share the clip, which lives as long as one of them holds it.
struct AudioAdInfo {
    float EstimatedRevenue = 0, EstimatedCpm = 0;
    UtcTime ExpiryTime;
    std::shared_ptr<engine::AudioClip> AudioAssetClip;
    float AudioAssetDuration = 0;  // seconds
};

struct GeoAvailability {
    bool AdsAvailable = false;
    std::string Geo;
    float EstimatedRevenue = 0, EstimatedCpm = 0;
};

/// Raised by the platform, and repeated by the manager.
struct AudioAdEvents {
    engine::Event<Text, const AudioAdInfo&> OnAdRequestCompleted;  // with the request's result
    // OnAdPaused carries a text while OnAdResumed carries nothing, so one handler can't serve both
    // as it stands.
    engine::Event<Text> OnAdPlaybackStarted, OnAdPlaybackCompleted, OnAdPaused, OnError;
    engine::Event<> OnAdRequestStarted, OnAdResumed, OnSkipButtonAvailable;
    engine::Event<> OnDeviceVolumeAboveThreshold, OnDeviceVolumeBelowThreshold;
};

class AudioAdPlatformBase : public PlatformBase, public AudioAdEvents {
public:
    using Factory = PlatformFactory<AudioAdPlatformBase>;
    using PlatformBase::PlatformBase;

    /// The bundle id is empty for this app's own.
    virtual void RequestAndPlayAd(Text /*bundleId*/) {}
    virtual void RequestAndPlayAdIfDeviceVolumeIsAudible() {}
    virtual void PauseAd() {}
    virtual void ResumePausedAd() {}
    virtual void SkipAd() {}
    virtual void StopAd() {}
    virtual float GetTimeRemainingForCurrentAd() const { return 0; }
    virtual void MuteAudioAd(engine::AudioSource& /*source*/) {}
    virtual void UnmuteAudioAd(engine::AudioSource& /*source*/) {}
    // False by default, so a service that doesn't read the volume counts as not audible.
    virtual bool DeviceVolumeIsAudible() const { return false; }
};

}  // namespace marketing
