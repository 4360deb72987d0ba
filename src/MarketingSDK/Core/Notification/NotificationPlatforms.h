/*
 * Defines what a notification back-end must provide. The local side is nearly all pure virtual,
 * since NotificationManager relies on it for scheduling and permission, while the push side has
 * optional hooks that do nothing by default. Both are made with the user's switch as an extra
 * bool, which their factories pass on.
 */
#pragma once

#include <functional>

#include "MarketingSDK/Core/Notification/NotificationInfo.h"
#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

/// What local and push notifications have in common.
class NotificationPlatformBase : public PlatformBase {
public:
    bool IsEnabled;  // the user's switch

    // No platform ID is passed on, so PlatformID stays "Dummy" until a derived class sets it.
    NotificationPlatformBase(engine::Object& monoHandler, marketing::Settings& settings, bool isEnabled)
        : PlatformBase(monoHandler, settings), IsEnabled(isEnabled) {}

    // An override must call this one or set IsEnabled itself, or the field keeps the old value.
    virtual void OnIsEnabledChanged(bool isEnabled) { IsEnabled = isEnabled; }
    virtual void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& /*channels*/) {}
    virtual void UnsubscribeNotificationChannels(const std::vector<std::string>& /*channelIds*/) {}
};

/// The system's own notifications, and the permission to show any.
class LocalNotificationPlatformBase : public NotificationPlatformBase {
public:
    using Factory = PlatformFactory<LocalNotificationPlatformBase, bool>;
    using NotificationPlatformBase::NotificationPlatformBase;

    engine::Event<const NotificationInfo&> OnLocalNotificationDelivered, OnLocalNotificationExpired;

    // The platform has to call onComplete when the request ends: NotificationManager authorizes
    // push and raises OnPermissionChanged from inside it.
    virtual void RequestPermission(std::function<void(const AuthorizationRequest&)> onComplete) = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;
    /// Answers the notification's id.
    virtual int SendNotification(const NotificationRequest& notification, LocalTime deliveryTime) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;
    virtual void OpenNotificationSettings() = 0;
    virtual void RequestSaveLastNotification() = 0;
    virtual std::optional<NotificationInfo> GetLastNotificationInfo() = 0;
    // Empty when no notification opened the app; NotificationManager takes any value, even an
    // empty string, to mean that one did.
    virtual std::optional<std::string> GetOpenedNotificationData() = 0;
};

/// A push service.
class RemoteNotificationPlatformBase : public NotificationPlatformBase {
public:
    using Factory = PlatformFactory<RemoteNotificationPlatformBase, bool>;
    using NotificationPlatformBase::NotificationPlatformBase;

    std::string RegistrationToken;
    bool IsAuthorized = false;

    /// May be called again while it is authorized.
    void Authorized() {
        // Set before the hook runs, so an override of OnAuthorized can already rely on it.
        IsAuthorized = true;
        OnAuthorized();
    }

    void Unauthorized() {
        IsAuthorized = false;
        OnUnauthorized();
    }

protected:
    // Runs on every call of Authorized, not just the first, so an override must bear repetition.
    virtual void OnAuthorized() {}
    virtual void OnUnauthorized() {}
};

}  // namespace marketing
