/*
 * Splits notification work between a local platform, which schedules and owns the permission, and
 * a remote one for push. The switch, the channels, consent, start and shutdown go to both.
 * Permission links the two: once the local platform reports Authorized, the remote one is told,
 * either at start or after a request. The user's switch is kept in the preferences, so it outlasts
 * the session.
 */
#include "MarketingSDK/Core/Notification/NotificationManager.h"

#include "MarketingSDK/Core/RemoteConfig/MarketingSDKRemoteConfigs.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

constexpr const char* IsEnabledPrefsKey = "NotificationIsEnabledPrefsKey";

}  // namespace

// IsEnabled reads the preferences and no member, so it can be called here while the platforms are
// still being made. Both start with the same stored switch.
NotificationManager::NotificationManager(engine::Object& monoHandler, marketing::Settings& settings)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::ConsentResult),
      _local(CreatePlatform<LocalNotificationPlatformBase>(*this, settings.LocalNotificationPlatformTypeName,
                                                           DummyLocalPlatformTypeName, IsEnabled())),
      _remote(CreatePlatform<RemoteNotificationPlatformBase>(*this, settings.RemoteNotificationPlatformTypeName,
                                                             DummyRemotePlatformTypeName, IsEnabled())) {
    Relay(_local->OnLocalNotificationDelivered, OnLocalNotificationDelivered);
    Relay(_local->OnLocalNotificationExpired, OnLocalNotificationExpired);
    SDKLog::Info("Notification Manager created.");
}

// With nothing stored the default of 1 applies, so notifications are on until SetEnabled(false)
// writes 0.
bool NotificationManager::IsEnabled() const { return engine::Prefs().GetInt(IsEnabledPrefsKey, 1) == 1; }

void NotificationManager::SetEnabled(bool enabled) {
    // Stored before the platforms are told, so one that asks the manager back sees the new value.
    engine::Prefs().SetInt(IsEnabledPrefsKey, enabled);
    _local->OnIsEnabledChanged(enabled);
    _remote->OnIsEnabledChanged(enabled);
}

void NotificationManager::Initialize(bool dataSharable, bool, UtcTime) {
    SDKLog::Info("Initializing Notification Manager.");
    _local->Initialize(dataSharable);
    _remote->Initialize(dataSharable);
    if (Settings.isAutoRequestNotificationPermission) RequestPermission();
    // Covers a permission granted in an earlier session, when no request need be made. If the
    // request above has already completed, the remote platform is authorized twice, which it
    // allows.
    AuthorizeIfPermitted();
}

void NotificationManager::RequestPermission(std::function<void(const AuthorizationRequest&)> onComplete) {
    // The push platform is authorized before anyone is told, so listeners and the callback find it
    // up to date. The event carries the status read afresh and is raised even if it did not
    // change. The callback comes last and may be empty. The lambda holds this, so the manager must
    // outlive the request.
    _local->RequestPermission([this, onComplete](const AuthorizationRequest& request) {
        AuthorizeIfPermitted();
        OnPermissionChanged(PermissionStatus());
        if (onComplete) onComplete(request);
    });
}

void NotificationManager::AuthorizeIfPermitted() {
    if (PermissionStatus() == marketing::PermissionStatus::Authorized) _remote->Authorized();
}

void NotificationManager::SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) {
    _local->SubscribeNotificationChannels(channels);
    _remote->SubscribeNotificationChannels(channels);
}

void NotificationManager::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    _local->UnsubscribeNotificationChannels(channelIds);
    _remote->UnsubscribeNotificationChannels(channelIds);
}

int NotificationManager::SendNotification(const NotificationRequest& notification, LocalTime deliveryTime) {
    return _local->SendNotification(notification, deliveryTime);
}

int NotificationManager::SendNotification(const NotificationRequest& notification, double secondsFromNow) {
    // Rounds to the nearest tick where a plain cast would cut the fraction off. A delay of 90.5
    // gives a delivery a minute and a half and half a second from now.
    const auto delay = std::chrono::round<Ticks>(std::chrono::duration<double>(secondsFromNow));
    return SendNotification(notification, LocalNow() + delay);
}

void NotificationManager::SetRemoteValues() {
    const auto& remote = engine::Shared<NotificationRemoteConfigs>();
    // Filled by position: end, start, added hours, queue count. The first two are both strings, so
    // swapping them would still compile and would turn the quiet hours inside out.
    Settings.notificationPeriodTime = {remote.NotificationEndTime, remote.NotificationStartTime,
                                       remote.NotificationAddTime, remote.MaxDelayedNotificationCount};
}

void NotificationManager::OnDataSharableChanged(bool dataSharable) {
    // TellConsent skips a platform that has not finished starting.
    _remote->TellConsent(dataSharable);
    _local->TellConsent(dataSharable);
}

void NotificationManager::Shutdown() {
    _local->Shutdown();
    _remote->Shutdown();
}

}  // namespace marketing
