#pragma once

#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

/// Raised by the platform, and repeated by the manager.
struct NativeAdEvents {
    engine::Event<Text> OnUserMessageAdded, OnFailed;  // a message
    engine::Event<Text> OnChannelImpressionEarned, OnChannelEmpty, OnChannelPlaybackStarted, OnChannelPlaybackCompleted;
    engine::Event<> OnReady, OnPlaybackStarted, OnPlaybackEmpty;
};

/// A service that draws adverts on surfaces in the game's world, each a named channel.
class NativeAdPlatformBase : public PlatformBase, public NativeAdEvents {
public:
    using Factory = PlatformFactory<NativeAdPlatformBase>;
    using PlatformBase::PlatformBase;

    virtual void PlayFallbackIfNeeded() {}
    virtual void PlayDefaultClip() {}
    virtual float GetPlaybackFullness(Text /*channelName*/) { return 0; }
    virtual void ResetTags(Text /*tags*/, Text /*channelName*/) {}
    virtual void Resync(Text /*channelName*/) {}

protected:
    void Ready() {
        IsInitialized = true;
        OnReady();
    }

    void Fail(Text message) {
        IsInitialized = false;
        OnFailed(message);
    }
};

}  // namespace marketing
