/*
 * Answers notification calls at once and writes a log line where a real platform would act. The
 * permission request is answered inside the call, in agreement with the status that can be asked
 * for separately. Nothing is scheduled or stored, so the queries for a last or opened notification
 * have nothing to return.
 */
#pragma once

#include "MarketingSDK/Core/Notification/NotificationPlatforms.h"
#include "MarketingSDK/Core/SDKLog.h"

namespace marketing {

/// Grants the permission, and only logs what it is asked to do.
class DummyLocalNotificationPlatform : public LocalNotificationPlatformBase {
public:
    using LocalNotificationPlatformBase::LocalNotificationPlatformBase;

    void Initialize(bool) override { InitializeFinished(); }

    void RequestPermission(std::function<void(const AuthorizationRequest&)> onComplete) override {
        // The answer comes before RequestPermission returns, so the caller must be ready for it by
        // then. The callback is called without a check and must not be empty.
        onComplete({.IsFinished = true, .Granted = true});
    }

    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Authorized; }

    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) override {
        for (const GameNotificationChannel& channel : channels) {
            SDKLog::Info("Dummy - Subscribed notification channel with \"" + channel.Id + "\" id.");
        }
    }

    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override {
        for (Text id : channelIds) SDKLog::Info("Dummy - Unsubscribed notification channel with \"" + id + "\" id.");
    }

    // The request's content is ignored; the delivery time is all that reaches the log.
    int SendNotification(const NotificationRequest&, LocalTime deliveryTime) override {
        SDKLog::Info("Dummy - Send notification. Delivery time: " + DateTimeText(deliveryTime));
        // Each request gets this same number, so it cannot tell two notifications apart. The
        // cancel and dismiss methods only log the id they are given.
        return -1;
    }

    void CancelNotification(int id) override {
        SDKLog::Info(fmt::format("Dummy - Canceled notification with \"{}\" id.", id));
    }

    void DismissNotification(int id) override {
        SDKLog::Info(fmt::format("Dummy - Dismissed notification with \"{}\" id.", id));
    }

    void CancelAllNotifications() override { SDKLog::Info("Dummy - Canceled all notifications."); }
    void DismissAllNotifications() override { SDKLog::Info("Dummy - Dismissed all notifications."); }
    void OpenNotificationSettings() override { SDKLog::Info("Dummy - Opened Notification Settings."); }
    void RequestSaveLastNotification() override { SDKLog::Info("Dummy - Request Save Last Notification."); }

    std::optional<NotificationInfo> GetLastNotificationInfo() override {
        SDKLog::Info("Dummy - Get Last Notification Info.");
        return std::nullopt;
    }

    std::optional<std::string> GetOpenedNotificationData() override {
        SDKLog::Info("Dummy - Get Opened Notification Data.");
        return std::nullopt;
    }
};

}  // namespace marketing
