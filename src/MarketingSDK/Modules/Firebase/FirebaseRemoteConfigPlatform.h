#pragma once

#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"

namespace marketing {

/// Remote keys from the app-platform service, written into the fields while the loading screen is up.
class FirebaseRemoteConfigPlatform : public RemoteConfigPlatformBase {
public:
    FirebaseRemoteConfigPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override { _service.SetAnalyticsCollectionEnabled(dataSharable); }

    void SetValues();
    void FetchDataAsync();
    void DisplayData() {
        if (!IsLoadingCompleted) SetValues();
    }

private:
    void PostInitialize();
    void FetchComplete(const FirebaseTask& task);
    void ReportFetchTask(const FirebaseTask& task) const;
    void ActivateFetched();

    FirebaseService& _service;
};

}  // namespace marketing
