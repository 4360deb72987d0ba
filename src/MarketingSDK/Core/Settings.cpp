/*
 * Ties the names of the settings' fields to their members and works out the values that draw on
 * several of them. UpdateSDKPlatform overwrites the part inherited from SDKPlatformSet.
 * GetTervalonBackendServerConfigs offers the servers, and SelectTervalonBackendServer copies the
 * chosen one into the three Selected fields.
 */
#include "MarketingSDK/Core/Settings.h"

#include "engine/platform/Device.h"

namespace marketing {

// Describes one entry of TervalonBackendDevServerConfigs. The "prod" entry is not described this
// way: it is put together from SDKConfigs on request.
void TervalonBackendServerConfig::Describe(engine::Fields<TervalonBackendServerConfig>& f) {
    f("name", &TervalonBackendServerConfig::name);
    f("url", &TervalonBackendServerConfig::url);
    f("apiKey", &TervalonBackendServerConfig::apiKey);
}

// A member missing from this list is not part of the described data. That holds for the three
// Selected fields, so a choice of server lives in the object alone.
void Settings::Describe(engine::Fields<Settings>& f) {
    // Brings in the platform type names, which are members of the base and not of Settings itself.
    f.Base<SDKPlatformSet>();
    f("SDKConfigs", &Settings::SDKConfigs);
    f("SDKPlatformSetTypeName", &Settings::SDKPlatformSetTypeName);
    f("MarketingSDKPackageName", &Settings::MarketingSDKPackageName);
    f("_overrideAppName", &Settings::_overrideAppName);
    f("AppVersion", &Settings::AppVersion);
    f("ConnectivityProbeUrl", &Settings::ConnectivityProbeUrl);
    f("LogLevel", &Settings::LogLevel);
    f("PrivacyPolicyPanelPrefab", &Settings::PrivacyPolicyPanelPrefab);
    f("InfoDialogPanelPrefab", &Settings::InfoDialogPanelPrefab);
    f("AdminPanelPrefab", &Settings::AdminPanelPrefab);
    f("DummyBannerAdPrefab", &Settings::DummyBannerAdPrefab);
    f("DummyInterstitialAdPrefab", &Settings::DummyInterstitialAdPrefab);
    f("DummyRewardedAdPrefab", &Settings::DummyRewardedAdPrefab);
    f("InfoDialogVerticalPosition", &Settings::InfoDialogVerticalPosition);
    f("UserIdKey", &Settings::UserIdKey);
    f("ConsentRequirement", &Settings::ConsentRequirement);
    f("GDPRLocationUrl", &Settings::GDPRLocationUrl);
    f("IsAutoShowBanner", &Settings::IsAutoShowBanner);
    f("BannerPosition", &Settings::BannerPosition);
    f("BannerBackgroundColor", &Settings::BannerBackgroundColor);
    f("ShowDummyAds", &Settings::ShowDummyAds);
    f("DiscardInterstitialCooldown", &Settings::DiscardInterstitialCooldown);
    f("ShowInfoForUnavailableRewarded", &Settings::ShowInfoForUnavailableRewarded);
    f("ImpressionReportUrl", &Settings::ImpressionReportUrl);
    f("TokenSalt", &Settings::TokenSalt);
    f("isAutoRequestNotificationPermission", &Settings::isAutoRequestNotificationPermission);
    f("notificationMode", &Settings::notificationMode);
    f("autoBadging", &Settings::autoBadging);
    f("defaultNotificationChannelId", &Settings::defaultNotificationChannelId);
    f("defaultNotificationChannelName", &Settings::defaultNotificationChannelName);
    f("defaultNotificationChannelDescription", &Settings::defaultNotificationChannelDescription);
    f("notificationPeriodTime", &Settings::notificationPeriodTime);
    f("TervalonBackendDevServerConfigs", &Settings::TervalonBackendDevServerConfigs);
    f("isActivePulsegram", &Settings::isActivePulsegram);
    f("GameType", &Settings::GameType);
    f("TrackingEnvironment", &Settings::TrackingEnvironment);
    f("PulsegramConfigUrl", &Settings::PulsegramConfigUrl);
    f("PulsegramDevConfigUrl", &Settings::PulsegramDevConfigUrl);
    f("PulsegramCacheKey", &Settings::PulsegramCacheKey);
    f("PulsegramIdentityUrl", &Settings::PulsegramIdentityUrl);
    f("PulsegramStreamUrl", &Settings::PulsegramStreamUrl);
}

// With an override set, the reference is to _overrideAppName itself: it follows later edits of
// that field and must not outlive the settings.
const std::string& Settings::OverrideAppName() const {
    return _overrideAppName.empty() ? engine::Device().appName : _overrideAppName;
}

void Settings::UpdateSDKPlatform(const std::string& platformSetName) {
    // The qualified call assigns the base part alone, so SDKConfigs and the other fields declared
    // in Settings keep their values. The name must be that of an existing platform-set asset,
    // since the loaded object is read at once.
    SDKPlatformSet::operator=(*engine::Assets().Load<SDKPlatformSetObject>(platformSetName));
    // Recorded after the copy, so that the name belongs to the values now in place.
    SDKPlatformSetTypeName = platformSetName;
}

std::vector<TervalonBackendServerConfig> Settings::GetTervalonBackendServerConfigs() const {
    std::vector<TervalonBackendServerConfig> servers = TervalonBackendDevServerConfigs;
    // The insertion goes into the copy, so the stored development list does not gain a "prod"
    // entry with each call. Two development servers give three entries; none still gives one.
    servers.insert(servers.begin(), {"prod", SDKConfigs.TervalonBackendProdUrl, SDKConfigs.TervalonBackendProdApiKey});
    return servers;
}

// Copies the values, so later edits to the list do not reach the selection. The server is taken as
// given and is not looked up in the list.
void Settings::SelectTervalonBackendServer(const TervalonBackendServerConfig& server) {
    SelectedTervalonBackendServerName = server.name;
    SelectedTervalonBackendServerUrl = server.url;
    SelectedTervalonBackendServerApiKey = server.apiKey;
}

}  // namespace marketing
