#pragma once

#include "MarketingSDK/Core/Analytics/NamedEventAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Facebook/FacebookService.h"

namespace marketing {

/// App events of the social network. Impressions, user ids and user properties are not sent.
class FacebookAnalyticsPlatform : public NamedEventAnalyticsPlatform {
public:
    FacebookAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void HandlePause(bool paused) override;
    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const Parameters& parameters) override;
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override;

private:
    void ApplyConsent();

    FacebookService& _service;
    bool _dataSharable = false;
};

}  // namespace marketing
