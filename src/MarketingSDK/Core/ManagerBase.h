#pragma once

#include "MarketingSDK/Core/ModuleBase.h"
#include "MarketingSDK/Core/Utilities/DateTime.h"
#include "engine/platform/Device.h"

namespace marketing {

enum class ManagerInitializeTime { SDKInitialize, InternetConnected, ConsentResult };

/// One module of the SDK. It owns the module's platform, and the root tells it when to start.
class ManagerBase : public ModuleBase {
public:
    const ManagerInitializeTime InitializeTime;
    const float InitializeDelay;  // positive: seconds of real time; negative: frames
    bool DataSharable = false;
    engine::Event<Text> OnShowUserMessage;

    ManagerBase(engine::Object& monoHandler, marketing::Settings& settings, ManagerInitializeTime time, float delay = 0)
        : ModuleBase(monoHandler, settings), InitializeTime(time), InitializeDelay(delay) {}

    virtual void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) = 0;
    virtual void HandlePause(bool /*paused*/) {}
    virtual void HandleFocus(bool /*hasFocus*/) {}
    virtual void DrawDebugGui() {}
    virtual void Shutdown() {}
    virtual void OnNetworkReachabilityChanged(engine::Reachability /*old*/, engine::Reachability /*now*/) {}

    void ShowUserMessage(Text message) { OnShowUserMessage(message); }
    void DataSharableChanged(bool dataSharable) {
        DataSharable = dataSharable;
        OnDataSharableChanged(dataSharable);
    }

protected:
    virtual void OnDataSharableChanged(bool /*dataSharable*/) {}
};

}  // namespace marketing
