#pragma once

#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "MarketingSDK/Core/Notification/NotificationPeriodTime.h"
#include "MarketingSDK/Core/SDKConfigs.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/SDKPlatformSet.h"
#include "engine/scene/Template.h"

namespace marketing {

enum class GameType { HyperCasual, Casual };
enum class TNTrackingEnvironment { Sandbox, Production };
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
enum class OperatingMode {
    NoQueue,
    Queue,
    ClearOnForegrounding,
    QueueAndClear,
    RescheduleAfterClearing,
    QueueClearAndReschedule = 7,
};

struct TervalonBackendServerConfig {
    std::string name, url, apiKey;

    static void Describe(engine::Fields<TervalonBackendServerConfig>& f);
};

/// The asset "MarketingSettings". An empty address means that no request is made.
struct Settings : SDKPlatformSet {
    marketing::SDKConfigs SDKConfigs;
    std::string SDKPlatformSetTypeName;  // the platform set last applied
    std::string MarketingSDKPackageName;
    std::string _overrideAppName;
    int AppVersion = 0;
    std::string ConnectivityProbeUrl;  // for a game that checks that it is online
    marketing::LogLevel LogLevel = marketing::LogLevel::Error;

    engine::Template PrivacyPolicyPanelPrefab, InfoDialogPanelPrefab, AdminPanelPrefab;
    engine::Template DummyBannerAdPrefab, DummyInterstitialAdPrefab, DummyRewardedAdPrefab;
    float InfoDialogVerticalPosition = 0.5f;  // 0 is the bottom of the screen, 1 the top

    std::string UserIdKey;  // enciphers the stored user id: changing it gives every player a new id
    marketing::ConsentRequirement ConsentRequirement = marketing::ConsentRequirement::GDPR;
    std::string GDPRLocationUrl;  // the root, without "/gdpr"

    bool IsAutoShowBanner = true;
    marketing::BannerPosition BannerPosition = marketing::BannerPosition::BottomCenter;
    engine::Color BannerBackgroundColor = engine::kWhite;
    bool ShowDummyAds = false;
    bool DiscardInterstitialCooldown = false;
    bool ShowInfoForUnavailableRewarded = true;
    std::string ImpressionReportUrl;
    std::string TokenSalt;  // shared with the service that checks the impression reports

    bool isAutoRequestNotificationPermission = true;
    OperatingMode notificationMode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;
    std::string defaultNotificationChannelId = "game_channel0";
    std::string defaultNotificationChannelName = "Default Game Channel";
    std::string defaultNotificationChannelDescription = "Generic notifications";
    NotificationPeriodTime notificationPeriodTime;

    std::vector<TervalonBackendServerConfig> TervalonBackendDevServerConfigs;
    std::string SelectedTervalonBackendServerName, SelectedTervalonBackendServerUrl,
        SelectedTervalonBackendServerApiKey;

    // For the event analytics SDK.
    bool isActivePulsegram = true;
    marketing::GameType GameType = marketing::GameType::HyperCasual;
    TNTrackingEnvironment TrackingEnvironment = TNTrackingEnvironment::Production;
    std::string PulsegramConfigUrl, PulsegramDevConfigUrl;
    std::string PulsegramCacheKey;
    std::string PulsegramIdentityUrl, PulsegramStreamUrl;  // empty: the cloud's own address for the region

    static void Describe(engine::Fields<Settings>& f);

    /// The product's name, unless the settings give another.
    const std::string& OverrideAppName() const;
    /// Takes over the type names of a platform-set asset.
    void UpdateSDKPlatform(const std::string& platformSetName);
    /// "prod" first, then the development servers.
    std::vector<TervalonBackendServerConfig> GetTervalonBackendServerConfigs() const;
    void SelectTervalonBackendServer(const TervalonBackendServerConfig& server);
};

}  // namespace marketing
