#pragma once

#include "MarketingSDK/Core/Notification/NotificationPlatforms.h"
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"

namespace marketing {

class LineItemAdminPanelItem;

/// Push notifications of the app-platform service. Notification channels are its topics.
class FirebaseRemoteNotificationPlatform : public RemoteNotificationPlatformBase {
public:
    static constexpr const char* AdminPanelItemTitle = "Firebase Messaging Token";
    static constexpr const char* AndroidCustomActivity = "com.tervalon.engine.MessagingActivity";  // opens on a tap

    FirebaseRemoteNotificationPlatform(engine::Object& monoHandler, marketing::Settings& settings, bool isEnabled);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override { _service.SetAnalyticsCollectionEnabled(dataSharable); }
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;

    /// The line that the log writes for a received message; none for one without a notification.
    static std::optional<std::string> Describe(const FirebaseMessage& message);

protected:
    void OnAuthorized() override;
    void OnUnauthorized() override;

private:
    void TokenReceived(Text token);
    bool LogTaskCompletion(const std::string& operation, const FirebaseTask& task) const;

    FirebaseService& _service;
    engine::Ref<LineItemAdminPanelItem> _adminPanelLineItem;
};

}  // namespace marketing
