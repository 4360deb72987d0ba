#pragma once

#include "MarketingSDK/Core/NativeAds/NativeAdPlatformBase.h"
#include "MarketingSDK/Modules/Anzu/AnzuService.h"

namespace marketing {

/// Adverts on surfaces in the game's world, through the in-game advertising service.
class AnzuNativeAdPlatform : public NativeAdPlatformBase {
public:
    AnzuNativeAdPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    float GetPlaybackFullness(Text channelName) override;
    void ResetTags(Text tags, Text channelName) override;
    void Resync(Text channelName) override;

private:
    /// The last texture of the scene with this channel name, or null.
    AnzuChannelTexture* FindChannel(Text channelName);
    void Follow(engine::Event<const AnzuChannelTexture&>& event, const char* line, engine::Event<Text>& report);

    AnzuService& _service;
    bool _dataSharable = false;
};

}  // namespace marketing
