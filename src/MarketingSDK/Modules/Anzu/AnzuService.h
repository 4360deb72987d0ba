/*
 * Puts the in-game advertising service behind an interface, so that the platform code needs no
 * knowledge of its library. Calls go out through virtual methods, and reports come back through
 * public events. The local versions reach no service: they record calls made on them and answer
 * from public fields, which can be filled in from outside.
 */
#pragma once

#include <vector>

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace engine {
class Camera;
}

namespace marketing {

/// A surface in the world that plays the in-game advertising service's adverts: a channel.
class AnzuChannelTexture {
public:
    virtual ~AnzuChannelTexture() = default;
    virtual std::string ChannelName() const = 0;
    virtual float PlaybackFullness() const = 0;
    virtual void ResetTags(Text tags) = 0;
    virtual void Resync() = 0;
};

/// Our side of the in-game advertising service. Its callbacks arrive on the main thread.
class AnzuService {
public:
    struct PlatformSettings {
        std::string appKey, packageId;
    };

    engine::Event<Text> OnUserMessageAdded, OnConfigurationError;
    engine::Event<const AnzuChannelTexture&> OnImpressionEarned, OnChannelEmpty, OnPlaybackInitialized,
        OnPlaybackComplete;
    // AnzuNativeAdPlatform takes this as success and OnConfigurationError as failure.
    engine::Event<> OnLogicReady;

    virtual ~AnzuService() = default;

    /// Its own settings asset, part for Android.
    virtual PlatformSettings& AndroidSettings() = 0;
    // Called before Start, and again whenever the user's choice changes.
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void Start(const PlatformSettings& settings) = 0;
    virtual void SetMainCamera(engine::Camera& camera) = 0;
    /// In the scene's order.
    virtual std::vector<AnzuChannelTexture*> ChannelTextures() = 0;
};

class LocalAnzuChannelTexture : public AnzuChannelTexture, public CallRecorder {
public:
    std::string channelName;
    float playbackFullness = 0;

    std::string ChannelName() const override { return channelName; }
    float PlaybackFullness() const override { return playbackFullness; }
    // __func__ is the name of the method it stands in, so this is recorded as "ResetTags".
    void ResetTags(Text tags) override { Record(__func__, tags); }
    void Resync() override { Record(__func__); }
};

class LocalAnzuService : public AnzuService, public CallRecorder {
public:
    PlatformSettings android;
    // Owned here. ChannelTextures lends plain pointers, each valid only while its entry stays in
    // this list.
    std::vector<std::unique_ptr<LocalAnzuChannelTexture>> textures;  // what the scene holds

    PlatformSettings& AndroidSettings() override { return android; }
    void SetGdprConsent(bool consent) override { Record(__func__, consent); }
    void Start(const PlatformSettings& settings) override {
        // The record shows whether a key was given, but not the key itself.
        Record(__func__, settings.appKey.empty() ? "" : "(key)", settings.packageId);
    }
    void SetMainCamera(engine::Camera&) override { Record(__func__); }
    std::vector<AnzuChannelTexture*> ChannelTextures() override {
        std::vector<AnzuChannelTexture*> all;
        for (const auto& texture : textures) all.push_back(texture.get());
        return all;
    }
};

}  // namespace marketing
