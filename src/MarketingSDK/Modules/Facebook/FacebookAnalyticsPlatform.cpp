/*
 * Sends named events to the Facebook service and keeps its consent switches in step with the
 * player's choice. Initialize either adopts a client that is already running or starts one and
 * finishes in the completion. The latest consent is kept in _dataSharable, which ApplyConsent
 * reads whenever the client is ready to take it.
 */
#include "MarketingSDK/Modules/Facebook/FacebookAnalyticsPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

/// A later pair of the same name replaces an earlier one.
std::map<std::string, ParameterValue> ToMap(const Parameters& parameters) {
    std::map<std::string, ParameterValue> map;
    for (const auto& [name, value] : parameters) map.insert_or_assign(name, value);
    return map;
}

}  // namespace

FacebookAnalyticsPlatform::FacebookAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : NamedEventAnalyticsPlatform(monoHandler, settings, "Facebook"), _service(Service<FacebookService>()) {}

void FacebookAnalyticsPlatform::Initialize(bool dataSharable) {
    // Stored before any return or callback, because ApplyConsent reads the member and not the
    // argument. If consent goes from true to false while Init is open, the completion applies
    // false.
    _dataSharable = dataSharable;
    // Without an app id the service is never started from here, and InitializeFinished is not
    // called.
    if (Settings.SDKConfigs.FacebookAppId.empty()) {
        return SDKLog::Warning("Facebook, Facebook app id not set canceling initialization.");
    }
    if (_service.IsInitialized()) {
        // Started by someone else: it is ready, and takes our consent.
        SDKLog::Info("Facebook, SDK already initialized.");
        ApplyConsent();
        return InitializeFinished();
    }
    SDKLog::Info("Facebook, starting SDK initialize.");
    _service.Init([this, alive = engine::Ref<engine::Object>(this)] {
        // The completion can come after this object is gone, so the reference is tested before any
        // member is touched.
        if (!alive) return;
        if (!_service.IsInitialized()) return SDKLog::Error("Facebook, failed to initialize SDK.", "Initialize");
        // Consent is set before ActivateApp, so the activation already runs under the player's
        // choice.
        ApplyConsent();
        _service.ActivateApp();
        SDKLog::Info("Facebook, SDK initialized.", "Initialize");
        InitializeFinished();
    });
}

void FacebookAnalyticsPlatform::ApplyConsent() {
    _service.SetAutoLogAppEventsEnabled(_dataSharable);
    _service.SetAdvertiserIDCollectionEnabled(_dataSharable);
}

void FacebookAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    // Before the client has started the new value is only stored; the completion in Initialize
    // applies it later.
    if (_service.IsInitialized()) ApplyConsent();
}

void FacebookAnalyticsPlatform::HandlePause(bool paused) {
    // Only a return to the foreground activates the app again, and only once the client has
    // started.
    if (paused || !_service.IsInitialized()) return;
    SDKLog::Info("Facebook, SDK already initialized, calling Activate App.");
    _service.ActivateApp();
}

void FacebookAnalyticsPlatform::LogGenericEvent(Text key) {
    // No value to sum and an empty map: the event is counted by its name alone.
    _service.LogAppEvent(key, std::nullopt, {});
    SDKLog::Info("Facebook, log event with key '" + key + "' sent.");
}

void FacebookAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const Parameters& parameters) {
    if (parameters.empty()) {
        return SDKLog::Error("Facebook, no parameters found to send with event, use LogGenericEvent instead.");
    }
    _service.LogAppEvent(key, value, ToMap(parameters));
    SDKLog::Info(fmt::format("Facebook, parametered log event with key '{}' : value '{}' sent.", key,
                             engine::FormatNumber(value)));
}

void FacebookAnalyticsPlatform::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    if (parameters.empty()) {
        return SDKLog::Error("Facebook, no parameters found to send with event, use LogGenericEvent instead.");
    }
    _service.LogAppEvent(key, std::nullopt, ToMap(parameters));
    SDKLog::Info("Facebook, parametered log event with key '" + key + "' sent.");
}

}  // namespace marketing
