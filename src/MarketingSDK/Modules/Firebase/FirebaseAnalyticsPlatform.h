/*
 * Declares the Firebase side of the analytics platform. User ids and properties go straight to the
 * service, while events pass through the three generic log methods. Shown adverts of the three
 * formats meet in LogImpression, and ready adverts have overrides of their own.
 */
#pragma once

#include "MarketingSDK/Core/Analytics/NamedEventAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"

namespace marketing {

/// Analytics events of the app-platform service, with typed parameters.
class FirebaseAnalyticsPlatform : public NamedEventAnalyticsPlatform {
public:
    FirebaseAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings);

    /// The installations id, once it has come.
    std::string UserId() const override;

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(Text userId) override { _service.SetUserId(userId); }
    // Initialize also calls this to send the test cohort.
    void SetUserProperty(Text name, Text value) override { _service.SetUserProperty(name, value); }
    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const Parameters& parameters) override;
    void LogGenericEventWithParams(Text key, const Parameters& parameters) override;

    // Only the AdInfo is used; the unnamed text arguments are dropped, here and in the other
    // advert overrides.
    void LogBannerAdImpressionEvent(Text, Text, Text, const AdInfo& info) override { LogImpression(info); }
    void LogInterstitialAdImpressionEvent(Text, Text, Text, Text, const AdInfo& info) override { LogImpression(info); }
    void LogInterstitialAdImpressionReadyEvent(Text, Text, const AdInfo& info) override;
    void LogRewardedAdImpressionEvent(Text, Text, Text, Text, const AdInfo& info) override { LogImpression(info); }
    void LogRewardedAdImpressionReadyEvent(Text, Text, const AdInfo& info) override;

private:
    void LogImpression(const AdInfo& info);

    // Not owned: the service must outlive this platform.
    FirebaseService& _service;
};

}  // namespace marketing
