/*
 * Sends analytics events to the Firebase service, converting the SDK's parameters into the value
 * types that service takes. Startup goes through the shared FirebaseSDKController, whose callback
 * sets the cohort property and reports this platform ready. Advert impressions are built into one
 * parameter list and then logged through the same method as other events with parameters.
 */
#include "MarketingSDK/Modules/Firebase/FirebaseAnalyticsPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Modules/Firebase/FirebaseSDKController.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

// Keeps the order of the parameters and any repeated names, as it fills a list and not a map.
std::vector<FirebaseParameter> Convert(const Parameters& parameters) {
    // One overload for each type, so std::visit picks an exact match: int widens to 64 bits, float
    // widens to double, and a bool is sent as text. An int 3 leaves as a 64-bit 3, and true leaves
    // as ToText(true).
    struct Converter {
        FirebaseParameter::Value operator()(int number) const { return std::int64_t(number); }
        FirebaseParameter::Value operator()(std::int64_t number) const { return number; }
        FirebaseParameter::Value operator()(float number) const { return double(number); }
        FirebaseParameter::Value operator()(double number) const { return number; }
        FirebaseParameter::Value operator()(bool flag) const { return ToText(flag); }
        FirebaseParameter::Value operator()(const std::string& text) const { return text; }
    };
    std::vector<FirebaseParameter> converted;
    for (const auto& [name, value] : parameters) converted.push_back({name, std::visit(Converter{}, value)});
    return converted;
}

Parameters ImpressionParameters(const AdInfo& info) {
    return {{"ad_platform", NameOf(info.AdPlatform)},
            {"ad_source", info.NetworkName},
            {"ad_unit_name", info.AdUnitID},
            {"ad_format", info.AdFormat},
            {"value", info.Revenue},
            {"currency", std::string("USD")},
            {"precision", info.RevenuePrecision}};
}

}  // namespace

FirebaseAnalyticsPlatform::FirebaseAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : NamedEventAnalyticsPlatform(monoHandler, settings, "Firebase"), _service(Service<FirebaseService>()) {}

// Read from the controller at each call, so an id that arrives after startup is seen without any
// update here.
std::string FirebaseAnalyticsPlatform::UserId() const { return FirebaseSDKController::Instance().InstallationsId; }

void FirebaseAnalyticsPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, analytics starting SDK initialize.");
    FirebaseSDKController::Instance().Initialize(dataSharable, [this, alive = engine::Ref<engine::Object>(this)] {
        // The controller may call back after this object is gone, so nothing is touched until the
        // reference has been tested.
        if (!alive) return;
        // Set before InitializeFinished, so the cohort is in place before this platform reports
        // itself ready.
        SetUserProperty("ABTestCohort", Settings.SDKConfigs.ABTestCohort);
        InitializeFinished();
        SDKLog::Info("Firebase, analytics initialized.", "Initialize");
    });
}

void FirebaseAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    // Passed on only while the controller is initialized; this class keeps no copy of an earlier
    // change.
    if (FirebaseSDKController::Instance().IsInitialized()) _service.SetAnalyticsCollectionEnabled(dataSharable);
}

void FirebaseAnalyticsPlatform::LogGenericEvent(Text key) {
    _service.LogEvent(key, {});
    SDKLog::Info("Firebase, log event with key '" + key + "' sent.");
}

void FirebaseAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const Parameters& parameters) {
    std::vector<FirebaseParameter> converted = Convert(parameters);
    // The value travels as one more parameter named "value", so the list is never empty and no
    // check for empty parameters is needed here.
    converted.push_back({"value", double(value)});
    _service.LogEvent(key, converted);
    SDKLog::Info(
        fmt::format("Firebase, valued log event with key '{}' : value '{}' sent.", key, engine::FormatNumber(value)));
}

void FirebaseAnalyticsPlatform::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    if (parameters.empty()) {
        return SDKLog::Error("Firebase, no parameters found to send with event, use LogGenericEvent instead.");
    }
    _service.LogEvent(key, Convert(parameters));
    SDKLog::Info("Firebase, parametered log event with key '" + key + "' sent.");
}

void FirebaseAnalyticsPlatform::LogImpression(const AdInfo& info) {
    const Parameters parameters = ImpressionParameters(info);
    // One impression is logged as six events with the same parameters: ad_impression,
    // ad_impression_custom, and ad_impression_custom_1 to ad_impression_custom_4.
    for (const char* name : {"ad_impression", "ad_impression_custom"}) LogGenericEventWithParams(name, parameters);
    for (int i = 1; i <= 4; ++i) LogGenericEventWithParams(fmt::format("ad_impression_custom_{}", i), parameters);
}

void FirebaseAnalyticsPlatform::LogInterstitialAdImpressionReadyEvent(Text, Text, const AdInfo& info) {
    // A ready advert is logged once under "ad_ready". Interstitial and rewarded share that name,
    // so ad_format is what can tell them apart.
    LogGenericEventWithParams("ad_ready", ImpressionParameters(info));
}

void FirebaseAnalyticsPlatform::LogRewardedAdImpressionReadyEvent(Text, Text, const AdInfo& info) {
    LogGenericEventWithParams("ad_ready", ImpressionParameters(info));
}

}  // namespace marketing
