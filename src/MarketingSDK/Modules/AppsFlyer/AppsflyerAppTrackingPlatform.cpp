/*
 * Starts the attribution service, turns its conversion answer into a record, and sends it advert
 * events and revenue. Initialize creates the scene object that takes the callbacks, subscribes to
 * it and only then starts the service; until IsInitialized is set at its end, events and revenue
 * are dropped. A conversion answer arrives in ConversionDataReceived, which fills the record that
 * AppTrackingConversionData hands out. Revenue goes out twice, as an ordinary event and through
 * the ad-revenue module. The local service's parsing and spelling are defined here too.
 */
#include "MarketingSDK/Modules/AppsFlyer/AppsflyerAppTrackingPlatform.h"

#include <nlohmann/json.hpp>

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/GenericUtilities.h"
#include "engine/core/Source.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace marketing {

namespace {

using Mediation = AppsFlyerService::MediationNetwork;

// The match is exact, including case, and any other ID throws. A new ad platform has to be added
// both here and in MediationOf.
std::string MediationName(Text platformID) {
    if (platformID == "Applovin MAX") return "applovin_max_sdk";
    if (platformID == "IronSource") return "ironsource_sdk";
    throw std::invalid_argument("Undefined Ad Platform ID.");
}

// Accepts the same IDs as MediationName, but gives the enum value that the ad-revenue module
// takes. No ID leads to GoogleAdMob.
Mediation MediationOf(Text platformID) {
    if (platformID == "IronSource") return Mediation::IronSource;
    if (platformID == "Applovin MAX") return Mediation::ApplovinMax;
    throw std::invalid_argument("Undefined Ad Platform ID.");
}

/// "Google AdMob" gives "google_admob".
std::string NormalizedNetworkName(Text name) {
    std::string normalized = engine::ToLower(name);
    // Spaces must become underscores before whitespace is removed, or the words would run together
    // as "googleadmob".
    std::ranges::replace(normalized, ' ', '_');
    return GenericUtilities::RemoveWhitespace(normalized);
}

// A missing key gives an empty text, so a record can be filled from an answer that lacks some
// fields.
std::string Value(const std::map<std::string, std::string>& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? "" : found->second;
}

}  // namespace

// A text that is not JSON, or not an object at its top level, gives an empty map. Strings lose
// their quotes and other values keep their JSON spelling: {"campaign":"spring","first":true} gives
// spring and true.
std::map<std::string, std::string> LocalAppsFlyerService::ParseConversionData(Text data) {
    std::map<std::string, std::string> map;
    const std::optional<engine::Json> parsed = engine::ParseJson(data);
    if (!parsed || !parsed->is_object()) return map;
    for (const auto& [key, value] : parsed->items())
        map[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return map;
}

std::string LocalAppsFlyerService::Spell(const Values& values) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : values) pairs.push_back(key + "=" + value);
    // Doubled braces are fmt's way to write one literal brace, so the single pair af_quantity and
    // 1 gives {af_quantity=1}.
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

// The key, the app ID and the debug switch come from the settings here, and Initialize hands them
// to the service. The service's debug mode follows the SDK's own log level: only LogLevel::Debug
// turns it on.
AppsflyerAppTrackingPlatform::AppsflyerAppTrackingPlatform(engine::Object& monoHandler, marketing::Settings& settings,
                                                           marketing::DataCollectionManager& dataCollection)
    : AppTrackingPlatformBase(monoHandler, settings, dataCollection),
      AppsflyerDevKey(settings.SDKConfigs.AppsflyerDevKey),
      AppsflyerAppID(settings.SDKConfigs.AppsflyerAndroidAppID),
      AppsflyerIsDebug(settings.LogLevel == LogLevel::Debug),
      _service(Service<AppsFlyerService>()) {
    PlatformID = "Appsflyer";
}

// Asks the service for its data and returns the last record received. The answer comes through the
// handler's event, so if it arrives after this call, the caller gets the earlier record, or none,
// and a later call gets the new one.
std::optional<AppTrackingConversionData> AppsflyerAppTrackingPlatform::AppTrackingConversionData() {
    _service.GetConversionData(AppsflyerConversionEventHandler::ObjectName);
    return _appTrackingConversionData;
}

void AppsflyerAppTrackingPlatform::Initialize(bool dataSharable) {
    // Without a key or an app ID the call ends here with a warning and IsInitialized is not set,
    // so later events are not sent.
    if (AppsflyerDevKey.empty())
        return SDKLog::Warning("Appsflyer, Appsflyer Dev Key not set canceling initialization.");
    if (AppsflyerAppID.empty()) return SDKLog::Warning("Appsflyer, Appsflyer App Id not set canceling initialization.");

    // The cast gives null if MonoHandler is not a component; the new node is then created with a
    // null parent.
    auto* root = dynamic_cast<engine::Component*>(&MonoHandler);
    engine::Node& node =
        engine::Node::Create(AppsflyerConversionEventHandler::ObjectName, root ? &root->node() : nullptr);
    auto& handler = node.Add<AppsflyerConversionEventHandler>();
    // The subscriptions come before InitSDK and StartSDK, so an answer that arrives during the
    // start already has its listener.
    handler.OnConversionDataSuccess.Subscribe(this, &AppsflyerAppTrackingPlatform::ConversionDataReceived);
    handler.OnConversionDataFail.Subscribe(this, [](Text error) {
        SDKLog::Warning("Appsflyer conversion data error : " + error, "OnConversionDataFail");
    });
    handler.OnAppOpenAttribution.Subscribe(this, [this](Text data) {
        SDKLog::Info("Appsflyer attribution data received successfully.\nattributionData : " + data,
                     "OnAppOpenAttribution");
        _service.ParseConversionData(data);
    });
    handler.OnAppOpenAttributionFailure.Subscribe(this, [](Text error) {
        SDKLog::Warning("Appsflyer attribution data error : " + error, "OnAppOpenAttributionFailure");
    });
    SDKLog::Info("Appsflyer game object created under MarketingSDK game object.");

    // The user's consent is the service's from its start.
    _service.AnonymizeUser(!dataSharable);
    _service.InitSDK(AppsflyerDevKey, AppsflyerAppID, handler);
    _service.SetIsDebug(AppsflyerIsDebug);
    _service.StartAdRevenue();
    _service.SetAdRevenueIsDebug(AppsflyerIsDebug);
    _service.StartSDK();
    // Set last, so that no event is sent to a service that has not been started.
    IsInitialized = true;
    SDKLog::Info("Appsflyer, app tracking initialized.");
}

void AppsflyerAppTrackingPlatform::ConversionDataReceived(Text data) {
    SDKLog::Info("Appsflyer conversion data received successfully.\nconversionData : " + data,
                 "OnConversionDataSuccess");
    const std::map<std::string, std::string> map = _service.ParseConversionData(data);
    // Fields the answer lacks become empty texts. The status is compared in lower case, so
    // "Organic" counts as organic; without an af_status the install counts as not organic.
    marketing::AppTrackingConversionData record{
        .Id = _service.GetAppsFlyerId(),
        .Name = "appsflyer",
        .NetworkName = Value(map, "media_source"),
        .CampaignName = Value(map, "campaign"),
        .AdSetName = Value(map, "adset"),
        .AdName = Value(map, "adgroup_id"),
        .IsOrganic = map.contains("af_status") && engine::ToLower(map.at("af_status")) == "organic",
    };
    // Each answer replaces the whole record, so nothing of an earlier one remains.
    _appTrackingConversionData = record;
    // ordered_json keeps the fields in the order written here, where plain json would sort them by
    // name.
    const nlohmann::ordered_json json{{"Id", record.Id},
                                      {"Name", record.Name},
                                      {"NetworkName", record.NetworkName},
                                      {"CampaignName", record.CampaignName},
                                      {"AdSetName", record.AdSetName},
                                      {"AdName", record.AdName},
                                      {"IsOrganic", record.IsOrganic}};
    SDKLog::Info("_appTrackingConversionData : " + json.dump(), "OnConversionDataSuccess");
}

void AppsflyerAppTrackingPlatform::TrackInterstitialClickEvent() {
    // Logged before TrackEvent checks IsInitialized, so this line does not show that the event
    // went out. The line TrackEvent writes after sending does. The same holds for the other events
    // that go through it.
    SDKLog::Info("Appsflyer, Tracking interstitial click event.");
    TrackEvent(InterstitialClickEventToken);
}

void AppsflyerAppTrackingPlatform::TrackInterstitialImpressionEvent() {
    SDKLog::Info("Appsflyer, Tracking interstitial impression event.");
    TrackEvent(InterstitialImpressionEventToken);
}

void AppsflyerAppTrackingPlatform::TrackInterstitialMissedOpportunityEvent() {
    SDKLog::Info("Appsflyer, Tracking interstitial missed opportunity event.");
    TrackEvent(InterstitialMissedOpportunityEventToken);
}

void AppsflyerAppTrackingPlatform::TrackRewardedImpressionEvent() {
    SDKLog::Info("Appsflyer, Tracking rewarded impression event.");
    TrackEvent(RewardedImpressionEventToken);
}

void AppsflyerAppTrackingPlatform::TrackRewardedMissedOpportunityEvent() {
    SDKLog::Info("Appsflyer, Tracking rewarded missed opportunity event.");
    TrackEvent(RewardedMissedOpportunityEventToken);
}

// Writes a log line and sends nothing, unlike the interstitial and rewarded impressions.
void AppsflyerAppTrackingPlatform::TrackBannerImpressionEvent() {
    SDKLog::Info("Appsflyer, not track banner impression event.");
}

// The shared last step of the click, impression and missed-opportunity events. Each call counts as
// one, hence the fixed quantity. A call before initialization is dropped, not kept for later.
void AppsflyerAppTrackingPlatform::TrackEvent(Text eventToken) {
    if (!IsInitialized) return;
    _service.SendEvent(eventToken, {{"af_quantity", "1"}});
    SDKLog::Info("Appsflyer, track event with token '" + eventToken + "' sent.");
}

// The event goes first. An unknown platform ID throws there before anything is sent, so the second
// report is not made either. Before initialization both return early and the ID is not looked at.
void AppsflyerAppTrackingPlatform::TrackAdRevenueEvent(const AdRevenue& ad) {
    TrackAdRevenueAsEvent(ad);
    LogAdRevenue(ad);
}

void AppsflyerAppTrackingPlatform::TrackAdRevenueAsEvent(const AdRevenue& ad) {
    if (!IsInitialized) return;
    const std::string mediation = MediationName(ad.platformID);
    // Rounded to five decimals: 0.0123456 becomes "0.01235", and anything under 0.000005 becomes
    // "0.00000". LogAdRevenue passes the number unrounded.
    const std::string revenue = fmt::format("{:.5f}", ad.revenue);
    const std::string network = NormalizedNetworkName(ad.networkName);
    _service.SendEvent("ad_revenue", {{"af_currency", "USD"},
                                      {"af_revenue", revenue},
                                      {"af_adrev_placement_id", ad.placement},
                                      {"ad_unit_id", ad.adUnitId},
                                      {"af_adrev_network_name", network},
                                      {"af_adrev_mediated_network_name", mediation},
                                      {"af_adrev_ad_type", engine::ToLower(ad.adType)}});
    SDKLog::Warning(fmt::format("Appsflyer, track revenue event with 'token : ad_revenue - platform: {}, revenue: {}, "
                                "network: {}, adUnit: {}, placement: {}, adType: {}' sent.",
                                mediation, revenue, network, ad.adUnitId, ad.placement, ad.adType),
                    "TrackAdRevenueEvent");
}

void AppsflyerAppTrackingPlatform::LogAdRevenue(const AdRevenue& ad) {
    if (!IsInitialized) return;
    const Mediation mediation = MediationOf(ad.platformID);
    // Only lowered, so the spaces stay: "Google AdMob" goes out as "google admob" here and as
    // "google_admob" in the event.
    const std::string network = engine::ToLower(ad.networkName);
    SDKLog::Warning(fmt::format("Appsflyer, log ad revenue with Network Name: {}, Mediation Network: {}, Revenue: {}, "
                                "Ad Type: {}, Ad Unit: {}, Placement: {}, adType: {}' sent.",
                                network, NameOf(mediation), engine::FormatNumber(ad.revenue), ad.adType, ad.adUnitId,
                                ad.placement, ad.adType),
                    "TrackAdRevenueEvent");
    // The ad type goes as given and the placement in lower case; the event above does the reverse.
    // Reports that are compared with each other will differ in this.
    _service.LogAdRevenue(
        network, mediation, ad.revenue, "USD",
        {{"ad_type", ad.adType}, {"ad_unit", ad.adUnitId}, {"placement", engine::ToLower(ad.placement)}});
}

// The value is ignored; the call leaves a log line and nothing else.
void AppsflyerAppTrackingPlatform::UpdateConversionValue(int) {
    SDKLog::Info("Appsflyer, Appsflyer updates Conversion Value by itself");
}

}  // namespace marketing
