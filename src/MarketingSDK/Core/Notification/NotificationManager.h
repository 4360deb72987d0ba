/*
 * Gives the game one entry point for local and push notifications. Scheduling, permission and
 * opened-notification queries are answered by the local platform, while the registration token
 * comes from the remote one. Initialize has to run before either platform is started, and
 * permission results then arrive through a callback and OnPermissionChanged.
 */
#pragma once

#include "MarketingSDK/Core/ManagerBase.h"
#include "MarketingSDK/Core/Notification/NotificationPlatforms.h"

namespace marketing {

/// Local and push notifications, the user's switch for them and the permission.
class NotificationManager : public ManagerBase {
public:
    static constexpr const char* DummyLocalPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.Notification.DummyLocalNotificationPlatform";
    static constexpr const char* DummyRemotePlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.Notification.DummyRemoteNotificationPlatform";

    // Declared before the platforms and so destroyed after them, which keeps the targets of the
    // relays alive as long as their sources.
    engine::Event<const NotificationInfo&> OnLocalNotificationDelivered, OnLocalNotificationExpired;
    engine::Event<marketing::PermissionStatus> OnPermissionChanged;  // after every request

    NotificationManager(engine::Object& monoHandler, marketing::Settings& settings);

    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    // Speaks for the local platform alone; push may still be starting, so ask IsRemoteInitialized
    // before relying on it.
    bool IsInitialized() const { return IsLocalInitialized(); }
    bool IsLocalInitialized() const { return _local->IsInitialized; }
    bool IsRemoteInitialized() const { return _remote->IsInitialized; }
    // A reference into the platform, empty until the platform fills it in. Copy it to keep a value
    // that later changes cannot alter.
    Text RegistrationToken() const { return _remote->RegistrationToken; }

    // Asks the platform on each call and caches nothing. Inside this class the method hides the
    // enum of the same name, hence the marketing:: prefix wherever the type is meant.
    marketing::PermissionStatus PermissionStatus() const { return _local->GetPermissionStatus(); }
    void RequestPermission(std::function<void(const AuthorizationRequest&)> onComplete = {});

    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels);
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds);

    /// These two answer the notification's id.
    int SendNotification(const NotificationRequest& notification, LocalTime deliveryTime);
    int SendNotification(const NotificationRequest& notification, double secondsFromNow);
    void CancelNotification(int id) { _local->CancelNotification(id); }
    void CancelAllNotification() { _local->CancelAllNotifications(); }
    void DismissNotification(int id) { _local->DismissNotification(id); }
    void DismissAllNotifications() { _local->DismissAllNotifications(); }
    void OpenNotificationSettings() { _local->OpenNotificationSettings(); }
    void RequestSaveLastNotification() { _local->RequestSaveLastNotification(); }
    std::optional<NotificationInfo> GetLastNotificationInfo() { return _local->GetLastNotificationInfo(); }
    std::optional<std::string> GetOpenedNotificationData() { return _local->GetOpenedNotificationData(); }
    // Presence is what counts: a notification opened with empty data still answers true.
    bool IsAppOpenedUsingNotification() { return GetOpenedNotificationData().has_value(); }

    /// Copies the remote quiet hours into the settings.
    void SetRemoteValues();

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    // Focus and pause go to the local platform only.
    void HandleFocus(bool hasFocus) override { _local->HandleFocus(hasFocus); }
    void HandlePause(bool paused) override { _local->HandlePause(paused); }
    void Shutdown() override;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    void AuthorizeIfPermitted();

    std::unique_ptr<LocalNotificationPlatformBase> _local;
    std::unique_ptr<RemoteNotificationPlatformBase> _remote;
};

}  // namespace marketing
