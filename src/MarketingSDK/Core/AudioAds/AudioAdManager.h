/*
 * Hands audio advert calls to one platform and repeats the events that come back. Manager and
 * platform both inherit AudioAdEvents, so each has its own set, and the constructor links the two.
 */
#pragma once

#include "MarketingSDK/Core/AudioAds/AudioAdPlatformBase.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

/// Adverts that are only heard. The root makes this manager but does not start it.
class AudioAdManager : public ManagerBase, public AudioAdEvents {
public:
    static constexpr const char* DummyPlatformTypeName = "Tervalon.MarketingSDK.Dummy.AudioAds.DummyAudioAdPlatform";

    AudioAdManager(engine::Object& monoHandler, marketing::Settings& settings);

    // Asks the platform that was really made, not the name in the settings.
    bool IsDummy() const { return _platform->TypeName == DummyPlatformTypeName; }
    // True whatever the platform, the dummy included, so use IsDummy to tell them apart.
    bool AudioAdEnabled() const { return true; }

    void RequestAndPlayAd(Text bundleId = "") { _platform->RequestAndPlayAd(bundleId); }
    void RequestAndPlayAdIfDeviceVolumeIsAudible() { _platform->RequestAndPlayAdIfDeviceVolumeIsAudible(); }
    void PauseAd() { _platform->PauseAd(); }
    void ResumePausedAd() { _platform->ResumePausedAd(); }
    void SkipAd() { _platform->SkipAd(); }
    void StopAd() { _platform->StopAd(); }
    // A platform that doesn't override this answers 0, so 0 alone doesn't prove that an advert has
    // ended.
    float GetTimeRemainingForCurrentAd() const { return _platform->GetTimeRemainingForCurrentAd(); }
    void MuteAudioAd(engine::AudioSource& source) { _platform->MuteAudioAd(source); }
    void UnmuteAudioAd(engine::AudioSource& source) { _platform->UnmuteAudioAd(source); }
    bool DeviceVolumeIsAudible() const { return _platform->DeviceVolumeIsAudible(); }

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->DataSharableChanged(dataSharable); }

    // Members are destroyed before bases, so the manager's events outlive the platform that is
    // linked to them.
    std::unique_ptr<AudioAdPlatformBase> _platform;
};

}  // namespace marketing
