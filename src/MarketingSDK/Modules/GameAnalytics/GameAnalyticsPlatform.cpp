/*
 * Translates the SDK's analytics calls into calls on one GameAnalyticsService. Initialize
 * configures and starts that service and reports the end a frame later; the Log methods pass their
 * data on directly, with no queue here. A missed opportunity, and a level logged with parameters,
 * goes out twice: once in the service's own form and once as a design event through the generic
 * methods. The integration check reads the same keys that Initialize needs, and the service's own
 * Android settings as well.
 */
#include "MarketingSDK/Modules/GameAnalytics/GameAnalyticsPlatform.h"

#include <algorithm>

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace marketing {

namespace {

using Service_ = GameAnalyticsService;
using Action = Service_::AdAction;
using Kind = Service_::AdType;

// A status without a case of its own becomes Undefined, and the event is still sent. Success turns
// into Complete, which is also the name that LogLevelEvent puts into its design event.
Service_::ProgressionStatus ProgressionOf(LevelStatus status) {
    switch (status) {
        case LevelStatus::Fail: return Service_::ProgressionStatus::Fail;
        case LevelStatus::Success: return Service_::ProgressionStatus::Complete;
        case LevelStatus::Start: return Service_::ProgressionStatus::Start;
        default: return Service_::ProgressionStatus::Undefined;
    }
}

// Four reasons are told apart: an advert that was not ready counts as NoFill, a failed display as
// InternalError. Anything else becomes Undefined.
Service_::AdError AdErrorOf(AdFailReason reason) {
    switch (reason) {
        case AdFailReason::Unknown: return Service_::AdError::Unknown;
        case AdFailReason::NotReady: return Service_::AdError::NoFill;
        case AdFailReason::DisplayFailed: return Service_::AdError::InternalError;
        case AdFailReason::Offline: return Service_::AdError::Offline;
        default: return Service_::AdError::Undefined;
    }
}

}  // namespace

void LocalGameAnalyticsService::NewDesignEvent(Text eventId, float value,
                                               const std::optional<std::map<std::string, FieldValue>>& fields) {
    std::vector<std::string> pairs;
    // An absent map and an empty one are recorded alike, as {}. The map is sorted by name, so the
    // text does not depend on the order of insertion: b=2 added before a=1 gives {a=1, b=2}.
    for (const auto& [name, field] : fields.value_or(std::map<std::string, FieldValue>())) {
        pairs.push_back(name + "=" + std::visit([](const auto& v) { return fmt::to_string(v); }, field));
    }
    Record(__func__, eventId, engine::FormatNumber(value), fmt::format("{{{}}}", fmt::join(pairs, ", ")));
}

GameAnalyticsPlatform::GameAnalyticsPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : NamedEventAnalyticsPlatform(monoHandler, settings, "GameAnalytics"), _service(Service<GameAnalyticsService>()) {}

void GameAnalyticsPlatform::Initialize(bool dataSharable) {
    const SDKConfigs& keys = Settings.SDKConfigs;
    // Either key missing ends the start-up here: the service is not touched and InitializeFinished
    // is not reached.
    if (keys.GameAnalyticsAndroidGameKey.empty() || keys.GameAnalyticsAndroidSecretKey.empty()) {
        return SDKLog::Warning(
            "GameAnalytics, Game Analytics game key or secret key not set canceling initialization.");
    }
    SDKLog::Info("GameAnalytics, analytics starting SDK initialize.");
    _service.AttachToRoot();
    _service.SetEnabledEventSubmission(dataSharable);
    // The build text and the flag have to be in place before _service.Initialize. Version 1.4 and
    // cohort B give the build "1.4 B"; without Android settings the app's own build number is
    // used.
    if (_service.android) {
        _service.android->build = engine::Device().appVersion + " " + keys.ABTestCohort;
        _service.useManualBuild = true;
    } else {
        _service.useManualBuild = false;
    }
    _service.Initialize();
    Run(FinishInitializeNextFrame());
}

engine::Routine GameAnalyticsPlatform::FinishInitializeNextFrame() {
    co_await engine::NextFrame();
    InitializeFinished();
    SDKLog::Info("GameAnalytics, analytics initialized.", "Initialize");
}

void GameAnalyticsPlatform::LogGenericEvent(Text key) {
    _service.NewDesignEvent(key);
    SDKLog::Info("GameAnalytics, log design event with key '" + key + "' sent.");
}

void GameAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const Parameters& parameters) {
    std::map<std::string, GameAnalyticsService::FieldValue> fields;
    for (const auto& [name, parameter] : parameters) {
        // The first parameter of a name wins: level=1 followed by level=2 sends level=1.
        if (fields.contains(name)) continue;
        fields.emplace(name, std::visit(
                                 [](const auto& v) -> GameAnalyticsService::FieldValue {
                                     using T = std::decay_t<decltype(v)>;
                                     // FieldValue holds neither bool nor int, so both become
                                     // std::int64_t: true is sent as 1 and false as 0.
                                     if constexpr (std::is_same_v<T, bool>) return std::int64_t(v ? 1 : 0);
                                     if constexpr (std::is_same_v<T, int>) return std::int64_t(v);
                                     if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, int>) return v;
                                 },
                                 parameter));
    }
    _service.NewDesignEvent(key, value, parameters.empty() ? std::nullopt : std::optional(fields));
    SDKLog::Info(fmt::format("GameAnalytics, log with value design event with key '{}' : value '{}' sent.", key,
                             engine::FormatNumber(value)));
}

// Only the values go into the id, in their given order; the names are left out. The key shop with
// values whose texts are sword and gold gives shop:sword:gold, so swapping two parameters makes
// another event. An empty list sends nothing.
void GameAnalyticsPlatform::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    if (parameters.empty()) {
        return SDKLog::Error("GameAnalytics, no parameters found to send with event, use LogGenericEvent instead.");
    }
    if (parameters.size() > MostDesignParameters) {
        SDKLog::Warning("GameAnalytics, design event only supports up to four parameters. Ignoring other parameters.");
    }
    std::string id = key;
    // With six parameters, min(4, 6) ends the loop after index 3; with two it ends after index 1.
    for (std::size_t i = 0; i < std::min(MostDesignParameters, parameters.size()); ++i) {
        id += ":" + ToText(parameters[i].value);
    }
    _service.NewDesignEvent(id);
    SDKLog::Info("GameAnalytics, parametered log design event with key '" + id + "' sent.");
}

void GameAnalyticsPlatform::LogLevelEvent(int index, Text levelID, LevelStatus status, float time,
                                          const std::optional<Parameters>& parameters) {
    const GameAnalyticsService::ProgressionStatus progression = ProgressionOf(status);
    // Sent on every call, with the index as its only detail besides the status; the level ID and
    // the time travel in the design event alone.
    _service.NewProgressionEvent(progression, std::to_string(index));
    // No list means no design event, while a present but empty one still sends it, as the four
    // pairs below keep LogGenericEventWithParams from finding nothing.
    if (!parameters) return;
    Parameters pairs{{LevelProgressIndexKey, index},
                     {LevelIDKey, levelID},
                     {LevelStatusKey, NameOf(progression)},
                     {LevelTimeKey, time}};
    pairs.insert(pairs.end(), parameters->begin(), parameters->end());
    LogGenericEventWithParams(LevelEventKey, pairs);
}

void GameAnalyticsPlatform::LogBannerAdLoadRequestedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Request, Kind::Banner, platform, unit);
}
void GameAnalyticsPlatform::LogBannerAdLoadedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Loaded, Kind::Banner, platform, unit);
}
void GameAnalyticsPlatform::LogBannerAdShownEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Show, Kind::Banner, platform, unit);
}
void GameAnalyticsPlatform::LogBannerAdClickedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Clicked, Kind::Banner, platform, unit);
}
void GameAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Request, Kind::Interstitial, platform, unit);
}
void GameAnalyticsPlatform::LogInterstitialAdLoadedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Loaded, Kind::Interstitial, platform, unit);
}
void GameAnalyticsPlatform::LogInterstitialAdShownEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Show, Kind::Interstitial, platform, unit);
}
void GameAnalyticsPlatform::LogInterstitialAdShowFailedEvent(Text platform, Text unit, Text, Text,
                                                             AdFailReason reason) {
    _service.NewAdEvent(Action::FailedShow, Kind::Interstitial, platform, unit, AdErrorOf(reason));
}
void GameAnalyticsPlatform::LogInterstitialAdClickedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Clicked, Kind::Interstitial, platform, unit);
}
// The service has no action for a missed opportunity, so the ad event carries Undefined, and the
// design event that follows is what names it.
void GameAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Undefined, Kind::Interstitial, platform, unit);
    LogGenericEvent(InterstitialMissedOpportunity);
}
void GameAnalyticsPlatform::LogRewardedAdLoadRequestedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Request, Kind::RewardedVideo, platform, unit);
}
void GameAnalyticsPlatform::LogRewardedAdLoadedEvent(Text platform, Text unit) {
    _service.NewAdEvent(Action::Loaded, Kind::RewardedVideo, platform, unit);
}
// From here on the origin takes the place that the two load events give to the platform, and the
// platform is not sent.
void GameAnalyticsPlatform::LogRewardedAdShownEvent(Text, Text unit, Text origin) {
    _service.NewAdEvent(Action::Show, Kind::RewardedVideo, origin, unit);
}
void GameAnalyticsPlatform::LogRewardedAdShowFailedEvent(Text, Text unit, Text origin, Text, AdFailReason reason) {
    _service.NewAdEvent(Action::FailedShow, Kind::RewardedVideo, origin, unit, AdErrorOf(reason));
}
void GameAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(Text, Text unit, Text origin) {
    _service.NewAdEvent(Action::RewardReceived, Kind::RewardedVideo, origin, unit);
}
void GameAnalyticsPlatform::LogRewardedMissedOpportunityEvent(Text, Text unit, Text origin) {
    _service.NewAdEvent(Action::Undefined, Kind::RewardedVideo, origin, unit);
    LogGenericEvent(RewardedMissedOpportunity);
}

bool GameAnalyticsIntegrationCheck::IsShouldIntegrationCheck(const Settings& settings) const {
    return std::ranges::count(settings.AnalyticsPlatformTypeName, GameAnalyticsPlatform::FullTypeName) > 0;
}

// Gathers the gaps instead of stopping at the first, so up to four messages come back; an empty
// list means that nothing was found.
std::vector<IntegrationCheckMessage> GameAnalyticsIntegrationCheck::IntegrationCheck(const Settings& settings) const {
    std::vector<IntegrationCheckMessage> messages;
    const auto error = [&](std::string text) {
        messages.push_back({this, IntegrationCheckMessage::Type::Error, std::move(text)});
    };
    if (settings.SDKConfigs.GameAnalyticsAndroidGameKey.empty())
        error("GameAnalytics Android Game Key can not be empty.");
    if (settings.SDKConfigs.GameAnalyticsAndroidSecretKey.empty()) {
        error("GameAnalytics Android Secret Key can not be empty.");
    }
    // These are the service's own keys, apart from those in SDKConfigs, and are looked at only
    // when the service has Android settings.
    if (const auto& android = Service<GameAnalyticsService>().android) {
        if (android->gameKey.empty()) error("GameAnalytics Settings: Android game key can not be empty.");
        if (android->secretKey.empty()) error("GameAnalytics Settings: Android secret key can not be empty.");
    }
    return messages;
}

}  // namespace marketing
