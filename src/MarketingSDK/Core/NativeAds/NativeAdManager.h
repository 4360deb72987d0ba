/*
 * Offers the game one object for in-world adverts, whichever platform serves them. Queries read
 * the platform's current state, and the inherited events repeat the platform's own, so listeners
 * never need to touch the platform itself.
 */
#pragma once

#include "MarketingSDK/Core/ManagerBase.h"
#include "MarketingSDK/Core/NativeAds/NativeAdPlatformBase.h"

namespace marketing {

/// Adverts inside the game's world.
class NativeAdManager : public ManagerBase, public NativeAdEvents {
public:
    static constexpr const char* DummyPlatformTypeName = "Tervalon.MarketingSDK.Dummy.NativeAds.DummyNativeAdPlatform";

    NativeAdManager(engine::Object& monoHandler, marketing::Settings& settings);

    Text PlatformID() const { return _platform->PlatformID; }
    // Compares the recorded name and not the C++ type, so the constant has to equal the name the
    // dummy is registered under.
    bool IsDummy() const { return _platform->TypeName == DummyPlatformTypeName; }
    bool IsInitialized() const { return _platform->IsInitialized; }

    void PlayFallbackIfNeeded();
    void PlayDefaultClip();
    // A platform that does not override this answers 0.
    float GetPlaybackFullness(Text channelName) { return _platform->GetPlaybackFullness(channelName); }
    void ResetTags(Text tags, Text channelName);
    void Resync(Text channelName);

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->DataSharableChanged(dataSharable); }

    // Destroyed before the inherited events, which its relays refer to.
    std::unique_ptr<NativeAdPlatformBase> _platform;
};

}  // namespace marketing
