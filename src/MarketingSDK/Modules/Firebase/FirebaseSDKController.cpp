/*
 * Starts the shared service once, however many platforms ask for it. Depending on
 * _initializeStatus, Initialize answers at once, queues the completion or begins the dependency
 * check. When the check reports Available, InitializationFinished marks the controller ready, asks
 * for the installation id and token, and runs the queued completions. The two answers arrive on
 * their own and go to the public fields and the admin panel; an empty one is dropped.
 */
#include "MarketingSDK/Modules/Firebase/FirebaseSDKController.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"

namespace marketing {

namespace {

/// A line of the admin panel, when there is one.
void ShowOnAdminPanel(const std::string& title, const std::string& value, bool secret) {
    AdminPanel* panel = MarketingSDK::AdminPanel();
    if (!panel) return;
    LineItemAdminPanelItem& line = panel->AddAdminPanelItemWithLineItem(title, value);
    if (secret) line.UpdateSecret(title, value);
}

}  // namespace

FirebaseSDKController& FirebaseSDKController::Instance() { return engine::Shared<FirebaseSDKController>(); }

void FirebaseSDKController::Initialize(bool dataSharable, std::function<void()> completeCallback) {
    switch (_initializeStatus) {
        case InitializeStatus::Initialized:
            if (completeCallback) completeCallback();
            return;
        case InitializeStatus::InitializeWorking:
            if (completeCallback) OnInitializeFinished.push_back(std::move(completeCallback));
            return;
        case InitializeStatus::None: break;
    }
    // Set before the check is asked for, so that a call arriving while it is open joins the queue
    // instead of starting a second check.
    _initializeStatus = InitializeStatus::InitializeWorking;
    if (completeCallback) OnInitializeFinished.push_back(std::move(completeCallback));
    SDKLog::Info("Firebase CheckAndFixDependenciesAsync method is being called.");
    Service<FirebaseService>().CheckAndFixDependencies(
        [this, dataSharable, alive = engine::Ref<engine::Object>(this)](FirebaseDependencyStatus status) {
            // The captured this may be used only after this test, as the answer can come when the
            // controller is already gone.
            if (!alive) return;
            if (status != FirebaseDependencyStatus::Available) {
                return SDKLog::Error("Could not resolve all Firebase dependencies: " + NameOf(status), "Initialize");
            }
            Service<FirebaseService>().SetAnalyticsCollectionEnabled(dataSharable);
            InitializationFinished();
        });
}

void FirebaseSDKController::InitializationFinished() {
    SDKLog::Info("Firebase Initialize Finished");
    _initializeStatus = InitializeStatus::Initialized;
    FirebaseService& service = Service<FirebaseService>();
    const engine::Ref<engine::Object> alive(this);
    // The completions below do not wait for this answer, so InstallationsId may still be empty
    // when they run.
    service.GetInstallationsId([this, alive](const std::optional<std::string>& id) {
        if (!alive || !id) return;
        InstallationsId = *id;
        SDKLog::Info("Firebase Installations Id : " + *id, "InitializationFinished");
        ShowOnAdminPanel("Firebase Installations Id", *id, false);
    });
    // The id's value is written to the log, the token's is not: it goes only to the field and, as
    // a secret, to the panel.
    service.GetInstallationsToken(false, [this, alive](const std::optional<std::string>& token) {
        if (!alive || !token) return;
        InstallationsToken = *token;
        SDKLog::Info("Firebase Installations Token received.", "InitializationFinished");
        ShowOnAdminPanel("Firebase Installations Token", *token, true);
    });
    // Taken out first: a completion may start another platform, which then runs at once.
    for (const std::function<void()>& callback : std::exchange(OnInitializeFinished, {})) callback();
}

}  // namespace marketing
