/*
 * Connects the in-game advertising service to the events and calls of the native-advert base. The
 * constructor fills in the service's settings and subscribes to its events; Initialize passes on
 * the consent and starts it, and OnLogicReady or OnConfigurationError then tells how that went.
 * Channel events carry a texture, which Follow reduces to the channel's name. Calls for one
 * channel go the other way, from name to texture, through FindChannel.
 */
#include "MarketingSDK/Modules/Anzu/AnzuNativeAdPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"

namespace marketing {

AnzuNativeAdPlatform::AnzuNativeAdPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : NativeAdPlatformBase(monoHandler, settings, "Anzu"), _service(Service<AnzuService>()) {
    // A reference to the service's own settings, so what is assigned here is what Initialize later
    // passes to Start.
    AnzuService::PlatformSettings& android = _service.AndroidSettings();
    android.appKey = settings.SDKConfigs.AnzuAndroidAppKey;
    android.packageId = engine::Device().appId;

    _service.OnUserMessageAdded.Subscribe(this, [this](Text message) {
        SDKLog::Info("Anzu, add user message :" + message, "OnUserMessageAdded");
        OnUserMessageAdded(message);
    });
    Follow(_service.OnImpressionEarned, "Anzu, channel impression earned. Channel Name: ", OnChannelImpressionEarned);
    Follow(_service.OnChannelEmpty, "Anzu, channel is empty. Channel Name: ", OnChannelEmpty);
    Follow(_service.OnPlaybackInitialized, "Anzu, new ad begun at channel. Channel Name: ", OnChannelPlaybackStarted);
    Follow(_service.OnPlaybackComplete,
           "Anzu, new ad completed at channel. Channel Name: ", OnChannelPlaybackCompleted);
    _service.OnLogicReady.Subscribe(this, [this] {
        SDKLog::Info("Anzu, SDK is ready", "OnLogicReady");
        Ready();
    });
    _service.OnConfigurationError.Subscribe(this, [this](Text message) {
        SDKLog::Info("Anzu, failed to start because: " + message, "OnConfigurationError");
        Fail(message);
    });
}

// Logs each event and passes on the channel's name. The subscription keeps the pointer to the line
// and a reference to the report, so both must live as long as it does; the constructor gives
// string literals and events of this object.
void AnzuNativeAdPlatform::Follow(engine::Event<const AnzuChannelTexture&>& event, const char* line,
                                  engine::Event<Text>& report) {
    event.Subscribe(this, [line, &report](const AnzuChannelTexture& texture) {
        const std::string channel = texture.ChannelName();
        SDKLog::Info(line + channel, "AnzuNativeAdPlatform");
        report(channel);
    });
}

void AnzuNativeAdPlatform::Initialize(bool dataSharable) {
    _dataSharable = dataSharable;
    // Consent goes in before Start, so the service has the user's choice from its beginning.
    _service.SetGdprConsent(dataSharable);
    _service.Start(_service.AndroidSettings());
    // The scene may have no main camera, in which case this step is skipped.
    if (engine::Camera* camera = engine::Camera::Main()) _service.SetMainCamera(*camera);
}

void AnzuNativeAdPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    _service.SetGdprConsent(dataSharable);
}

AnzuChannelTexture* AnzuNativeAdPlatform::FindChannel(Text channelName) {
    AnzuChannelTexture* found = nullptr;
    for (AnzuChannelTexture* texture : _service.ChannelTextures()) {
        // The loop goes on after a match, which is what lets a later texture of the same name win.
        if (texture->ChannelName() == channelName) found = texture;
    }
    return found;
}

float AnzuNativeAdPlatform::GetPlaybackFullness(Text channelName) {
    if (AnzuChannelTexture* texture = FindChannel(channelName)) return texture->PlaybackFullness();
    SDKLog::Warning("Could not find " + channelName + " for GetPlaybackFullness");
    // A channel that exists can report 0 as well; the warning tells the two cases apart.
    return 0;
}

void AnzuNativeAdPlatform::ResetTags(Text tags, Text channelName) {
    // This returns from the method, so the warning below is reached only when no texture has the
    // name.
    if (AnzuChannelTexture* texture = FindChannel(channelName)) return texture->ResetTags(tags);
    SDKLog::Warning("Could not find " + channelName + " for ResetTags");
}

void AnzuNativeAdPlatform::Resync(Text channelName) {
    if (AnzuChannelTexture* texture = FindChannel(channelName)) return texture->Resync();
    SDKLog::Warning("Could not find " + channelName + " for Resync");
}

}  // namespace marketing
