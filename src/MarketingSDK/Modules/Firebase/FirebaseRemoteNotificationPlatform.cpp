/*
 * Receives push messages and the registration token from Firebase, and manages topic
 * subscriptions. Listening needs both an initialized controller and the player's permission, which
 * can come in either order, so OnAuthorized checks both each time it is called. A token is stored
 * in RegistrationToken and mirrored in the admin panel when a line for it exists. Topic calls only
 * log how they ended.
 */
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteNotificationPlatform.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Modules/Firebase/FirebaseSDKController.h"

namespace marketing {

FirebaseRemoteNotificationPlatform::FirebaseRemoteNotificationPlatform(engine::Object& monoHandler,
                                                                       marketing::Settings& settings, bool isEnabled)
    : RemoteNotificationPlatformBase(monoHandler, settings, isEnabled), _service(Service<FirebaseService>()) {
    PlatformID = "Firebase";
}

void FirebaseRemoteNotificationPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, remote notification starting SDK initialize.");
    FirebaseSDKController::Instance().Initialize(dataSharable, [this, alive = engine::Ref<engine::Object>(this)] {
        if (!alive) return;
        // Covers a permission granted before the controller was ready. If there is none yet, the
        // call returns without subscribing.
        OnAuthorized();
        InitializeFinished();
        SDKLog::Info("Firebase, remote notification initialized.", "Initialize");
        // The panel can be absent; the line item then stays unset and TokenReceived skips it.
        if (AdminPanel* panel = MarketingSDK::AdminPanel()) {
            _adminPanelLineItem = &panel->AddAdminPanelItemWithLineItem(AdminPanelItemTitle, "");
            // Fills the new line with the current token, since one may have arrived before the
            // line existed.
            _adminPanelLineItem->UpdateSecret(AdminPanelItemTitle, RegistrationToken);
        }
    });
}

void FirebaseRemoteNotificationPlatform::OnAuthorized() {
    // Either condition may be the last to come true, so a call that comes too early simply does
    // nothing.
    if (!FirebaseSDKController::Instance().IsInitialized() || !IsAuthorized) return;
    // Once only, though both the start and the permission say that it is authorized.
    _service.OnMessageReceived.Resubscribe(this, [](const FirebaseMessage& message) {
        if (const std::optional<std::string> text = Describe(message)) {
            SDKLog::Info("Firebase remote notification received.\n" + *text, "OnMessageReceived");
        }
    });
    // Both handlers are in place before token registration is enabled below, so a token delivered
    // in answer to that call is not missed.
    _service.OnTokenReceived.Resubscribe(this, [this](Text token) { TokenReceived(token); });
    _service.SetTokenRegistrationOnInitEnabled(true);
    SDKLog::Info("Firebase remote notification platform authorized.");
}

void FirebaseRemoteNotificationPlatform::OnUnauthorized() {
    // Handlers are registered under this object as the key, so only its own are removed.
    _service.OnMessageReceived.Unsubscribe(this);
    _service.OnTokenReceived.Unsubscribe(this);
    SDKLog::Info("Firebase remote notification platform unauthorized.");
}

void FirebaseRemoteNotificationPlatform::TokenReceived(Text token) {
    // Stored even when no panel line exists, because Initialize reads it when it creates the line.
    RegistrationToken = token;
    SDKLog::Info("Registration Token received.", "OnTokenReceived");  // the token itself is a secret
    if (_adminPanelLineItem) _adminPanelLineItem->UpdateSecret(AdminPanelItemTitle, token);
}

std::optional<std::string> FirebaseRemoteNotificationPlatform::Describe(const FirebaseMessage& message) {
    // A message without a notification part, such as one carrying only data, gives no text, and
    // the receiver then logs nothing.
    if (!message.notification) return std::nullopt;
    const FirebaseMessage::Notification& notification = *message.notification;
    std::string text = "Notification\nTitle: " + notification.title + "\nBody: " + notification.body + "\n";
    // Title and body are written in any case, while the channel, sender, link and data appear only
    // if the message has them.
    if (notification.androidChannelId) text += "Android channel_id: " + *notification.androidChannelId + "\n";
    if (!message.from.empty()) text += "From: " + message.from + "\n";
    if (message.link) text += fmt::format("Link: {}\n", *message.link);
    if (!message.data.empty()) {
        text += "Data:\n";
        for (const auto& [key, value] : message.data) text += "   " + key + " : " + value;
    }
    return text;
}

void FirebaseRemoteNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<GameNotificationChannel>& channels) {
    for (const GameNotificationChannel& channel : channels) {
        // The callback owns its copy of the operation name, as the loop variable may be gone when
        // it runs. A channel with id "news" is logged as "SubscribeAsync_news".
        _service.SubscribeTopic(channel.Id, [this, alive = engine::Ref<engine::Object>(this),
                                             operation = "SubscribeAsync_" + channel.Id](const FirebaseTask& task) {
            if (alive) LogTaskCompletion(operation, task);
        });
    }
}

void FirebaseRemoteNotificationPlatform::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    for (const std::string& id : channelIds) {
        // Each id is a separate request with its own callback, so one that fails does not stop the
        // others.
        _service.UnsubscribeTopic(id, [this, alive = engine::Ref<engine::Object>(this),
                                       operation = "UnsubscribeAsync_" + id](const FirebaseTask& task) {
            if (alive) LogTaskCompletion(operation, task);
        });
    }
}

// True only for a completed task; canceled and faulted ones give false. The topic callbacks use it
// for its log lines and ignore the result.
bool FirebaseRemoteNotificationPlatform::LogTaskCompletion(const std::string& operation,
                                                           const FirebaseTask& task) const {
    switch (task.status) {
        case FirebaseTask::Status::Canceled: SDKLog::Info(operation + " canceled."); return false;
        case FirebaseTask::Status::Faulted:
            SDKLog::Error(operation + " encounted an error.");
            for (const FirebaseError& error : task.errors) {
                // An error that carries a messaging code is logged with the code in front, others
                // with their message alone.
                SDKLog::Error(error.messagingErrorCode
                                  ? fmt::format("Error.{}: {}", *error.messagingErrorCode, error.message)
                                  : error.message);
            }
            return false;
        case FirebaseTask::Status::Completed: SDKLog::Info(operation + " completed"); return true;
    }
    // Reached only by a status that matches none of the cases, which counts as not completed.
    return false;
}

}  // namespace marketing
