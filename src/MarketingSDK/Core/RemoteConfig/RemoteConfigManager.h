#pragma once

#include <memory>

#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

class RemoteConfigPlatformBase;

/// Fetches the remote keys. Values that arrive after the loading screen are not applied, so a run never changes its
/// configuration under the player.
class RemoteConfigManager : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.RemoteConfig.DummyRemoteConfigPlatform";

    engine::Event<> OnLoadingCompleted;
    engine::Event<bool, float> OnRemoteFetched;  // whether it came during loading; seconds since the app opened

    RemoteConfigManager(engine::Object& monoHandler, marketing::Settings& settings);
    ~RemoteConfigManager() override;

    bool IsInitialized() const;
    bool IsRemoteFetched() const;
    bool IsLoadingCompleted() const;
    /// The game calls this once, when its loading screen is done.
    void SetLoadingCompleted();
    void SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime, Text lastExperimentID);

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    void Shutdown() override;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    void RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float fetchTime);
    void LoadingCompletedCheck() const;

    std::unique_ptr<RemoteConfigPlatformBase> _remoteConfigPlatform;
};

}  // namespace marketing
