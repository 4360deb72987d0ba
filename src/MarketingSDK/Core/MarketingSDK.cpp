/*
 * Starts, drives and stops the SDK as a component of the engine. OnCreate loads the settings,
 * claims the single instance and builds the managers; OnStart makes the panels and launches the
 * managers in stages: at once, at the first internet connection, and after the first consent
 * result. Pause, focus, late update and destruction are passed on to each listed manager. The
 * static accessors go through Current, which falls back to idle managers, while the settings and
 * some events live in shared statics that work without an instance.
 */
#include "MarketingSDK/Core/MarketingSDK.h"

#include "MarketingSDK/Core/EventRouter.h"
#include "MarketingSDK/Core/Managers.h"
#include "MarketingSDK/Core/SessionRecord.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Core/UI/InfoDialogPanel.h"
#include "MarketingSDK/Core/UI/Screens.h"
#include "MarketingSDK/Core/Utilities/MainThreadDispatcher.h"
#include "MarketingSDK/Core/Utilities/TimeManager.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "engine/console/Console.h"

namespace marketing {

namespace {

/// What has to exist before the root does.
struct RootStatics {
    std::shared_ptr<Settings> settings;
    engine::Event<> OnManagersCreated;
    engine::Event<engine::Reachability, engine::Reachability> OnNetworkReachabilityChanged;
    engine::Event<bool> OnApplicationPrePause, OnApplicationPreFocus;
};

RootStatics& Statics() { return engine::Shared<RootStatics>(); }

}  // namespace

MarketingSDK::MarketingSDK() = default;
MarketingSDK::~MarketingSDK() = default;

// Both checks are needed: while the managers are being constructed, Instance is set but _managers
// is still null, and callers get the idle set.
Managers& MarketingSDK::Current() { return Instance && Instance->_managers ? *Instance->_managers : Managers::Idle(); }

AdManager& MarketingSDK::Ads() { return Current().ads; }
AnalyticsManager& MarketingSDK::Analytics() { return Current().analytics; }
RemoteConfigManager& MarketingSDK::RemoteConfig() { return Current().remoteConfig; }
DataCollectionManager& MarketingSDK::DataCollectionManager() { return Current().dataCollection; }
ABTestController& MarketingSDK::AbTestController() { return Current().abTest; }
NativeController& MarketingSDK::Native() { return Current().native; }
NativeAdManager& MarketingSDK::NativeAds() { return Current().nativeAds; }
AudioAdManager& MarketingSDK::AudioAds() { return Current().audioAds; }
AppTrackingManager& MarketingSDK::AppTracking() { return Current().appTracking; }
NotificationManager& MarketingSDK::NotificationManager() { return Current().notifications; }
BackendServiceManager& MarketingSDK::BackendServiceManager() { return Current().backendService; }
SocialGroupManager& MarketingSDK::SocialGroupManager() { return Current().socialGroups; }

Settings* MarketingSDK::Settings() {
    std::shared_ptr<marketing::Settings>& settings = Statics().settings;
    // Loaded on first use and then kept. While the asset is missing this gives null and looks
    // again at the next call, so callers must check the result.
    if (!settings && engine::Assets().Exists(SettingsFileName)) {
        settings = engine::Assets().Load<marketing::Settings>(SettingsFileName);
    }
    return settings.get();
}

AdminPanel* MarketingSDK::AdminPanel() { return Instance ? Instance->_adminPanel.Get() : nullptr; }
bool MarketingSDK::IsFirstSession() { return Instance && Instance->_isFirstSession; }

bool MarketingSDK::IsConnectedToInternet() {
    return Instance && Instance->_networkReachability != engine::Reachability::NotReachable;
}

engine::Event<>& MarketingSDK::OnManagersCreated() { return Statics().OnManagersCreated; }
engine::Event<bool>& MarketingSDK::OnApplicationPrePause() { return Statics().OnApplicationPrePause; }
engine::Event<bool>& MarketingSDK::OnApplicationPreFocus() { return Statics().OnApplicationPreFocus; }

engine::Event<engine::Reachability, engine::Reachability>& MarketingSDK::OnNetworkReachabilityChanged() {
    return Statics().OnNetworkReachabilityChanged;
}

void MarketingSDK::ShowInfoDialogPanel(Text message) {
    if (_infoDialogPanel) _infoDialogPanel->ShowInfoMessage(message);
}

void MarketingSDK::OnCreate() {
    marketing::Settings* settings = Settings();
    if (!settings) {
        return engine::log::Error(
            "Could not find Marketing Settings file in Resources folder. You can use top bar menu to create one. "
            "Aborting Marketing SDK initialization!");
    }
    if (Instance) {
        SDKLog::Error("Can only have one Marketing SDK component at a time! Destroying second instance!");
        // The second component leaves before it makes managers, so its later callbacks find an
        // empty list and Instance still points to the first.
        return node().DestroyNow();
    }
    Instance = this;
    node().KeepAcrossScenes();
    // Set before the managers are made, so that their creation messages already follow the chosen
    // level.
    SDKLog::SetLogLevel(settings->LogLevel);
    TimeManager::Create();
    CreateManagers(*settings);
    _isFirstSession = SessionRecord::RecordFirstSession();

    // User IDs are handed over here, before OnStart launches any manager, so they are in place
    // when the platforms start.
    _managers->ads.SetUserId(UserUtils::UserId());
    _managers->appTracking.SetCustomerUserId(UserUtils::UserId());
    _managers->analytics.SetUserId(UserUtils::UserId());

    engine::Node::Create("MainThreadDispatcher").Add<MainThreadDispatcher>();
    // The first configured server is the default. The list must not be empty, as front has no
    // meaning then.
    settings->SelectTervalonBackendServer(settings->GetTervalonBackendServerConfigs().front());
    SDKLog::Info(fmt::format("Marketing SDK created with Version {}.", Version));
}

void MarketingSDK::CreateManagers(marketing::Settings& settings) {
    // Only builds the managers; none of them is initialized until OnStart or later.
    _managers = std::make_unique<Managers>(*this, settings);
    _managers->abTest.Initialize();
    // The cohort is copied into the settings before listeners are told, so they can read it there.
    settings.SDKConfigs.ABTestCohort = _managers->abTest.CurrentCohort();
    _allManagers = _managers->Listed();
    // The first pair of brackets fetches the event and the second raises it. _managers is already
    // assigned, so listeners reach the real managers through the accessors.
    OnManagersCreated()();
    _managers->abTest.SetPulsegramABData();  // nobody could listen until now

    _router = std::make_unique<EventRouter>(*_managers);
    _managers->dataCollection.OnConsentCheckFinished.Subscribe(this,
                                                               &MarketingSDK::GDPRController_OnConsentCheckFinished);
}

void MarketingSDK::OnStart() {
    // Without a settings asset there are no managers, and the SDK stays idle.
    if (!_managers) return;
    CreatePanels(_managers->settings);  // first, since a platform may add an admin line as it starts
    _managers->remoteConfig.SetUserProperties(_isFirstSession, SessionRecord::FirstSessionTime(),
                                              SessionRecord::LastExperimentID());
    SDKLog::Info("Started Marketing SDK initialization.", "SDKInitialize");
    StartManagers(ManagerInitializeTime::SDKInitialize);
    Run(CheckNetworkReachability());
}

void MarketingSDK::CreatePanels(const marketing::Settings& settings) {
    _adminPanel = CreateScreen<marketing::AdminPanel>(settings.AdminPanelPrefab);
    if (_adminPanel) {
        _adminPanel->node().SetActive(false);
        // The panel stays hidden until this console action is chosen. The console is closed first,
        // so that it does not cover the panel.
        engine::DebugConsole().AddAction(_adminPanel.Get(), "Marketing admin panel", [panel = _adminPanel] {
            engine::DebugConsole().SetVisible(false);
            panel->ShowPanel();
        });
    }
    _infoDialogPanel = CreateScreen<InfoDialogPanel>(settings.InfoDialogPanelPrefab);
    if (_infoDialogPanel) _infoDialogPanel->Initialize(settings);
}

void MarketingSDK::StartManagers(ManagerInitializeTime time) {
    for (ManagerBase* manager : _allManagers) {
        // Each manager gets its own routine, so a long delay in one does not hold up the next.
        if (manager->InitializeTime == time) Run(DelayedManagerInitialize(*manager));
    }
}

engine::Routine MarketingSDK::DelayedManagerInitialize(ManagerBase& manager) {
    // A delay of 2.5 waits that many real seconds and skips the loop below, whose count is then
    // negative. A delay of -3 skips this line and waits three frames, and 0 waits for neither.
    if (manager.InitializeDelay > 0) co_await engine::RealSeconds(manager.InitializeDelay);
    for (long frames = std::lround(-manager.InitializeDelay); frames > 0; --frames) co_await engine::NextFrame();
    // Consent is read after the wait, since a manager that has not started ignores a change.
    manager.Initialize(_managers->dataCollection.IsDataSharable(), _isFirstSession,
                       SessionRecord::FirstSessionDateTime());
    manager.OnShowUserMessage.Subscribe(this, &MarketingSDK::ShowInfoDialogPanel);
}

engine::Routine MarketingSDK::CheckNetworkReachability() {
    SDKLog::Info("Started checking internet connection.", "CheckNetworkReachability");
    while (true) {
        const engine::Reachability now = engine::Device().reachability();
        // Managers hear of changes only, not of every check.
        if (now != _networkReachability) ChangeReachability(now);
        co_await engine::Seconds(1);
    }
}

void MarketingSDK::ChangeReachability(engine::Reachability now) {
    // The new value is stored before anyone is told, so IsConnectedToInternet already agrees with
    // the event.
    const engine::Reachability old = std::exchange(_networkReachability, now);
    SDKLog::Info(fmt::format("Changed network reachability from {} to {}", NameOf(old), NameOf(now)),
                 "CheckNetworkReachability");
    for (ManagerBase* manager : _allManagers) manager->OnNetworkReachabilityChanged(old, now);
    OnNetworkReachabilityChanged()(old, now);
    // The exchange runs only when connected, so being offline does not use up the first
    // connection. Going offline, online, offline and online again starts these managers once.
    if (IsConnectedToInternet() && !std::exchange(_wasEverConnected, true)) {
        StartManagers(ManagerInitializeTime::InternetConnected);
    }
}

void MarketingSDK::GDPRController_OnConsentCheckFinished() {
    const auto& consent = _managers->dataCollection;
    SDKLog::Info(
        fmt::format("GDPR consent check procedure completed with result {}.", NameOf(consent.ConsentStatus())));
    const bool dataSharable = consent.IsDataSharable();
    SDKLog::Info(fmt::format("After GDPR, data sharing status : {}.", ToText(dataSharable)));
    // Consent can finish several times, but managers that wait for it must start once. The
    // exchange gives false the first time and true after that.
    const bool isFirstResult = !std::exchange(_initialConsentCheckDone, true);
    for (ManagerBase* manager : _allManagers) {
        // Told on every result, whether started or not, so that DataSharable is current before a
        // waiting manager is launched below.
        manager->DataSharableChanged(dataSharable);
        if (isFirstResult && manager->InitializeTime == ManagerInitializeTime::ConsentResult) {
            Run(DelayedManagerInitialize(*manager));
        }
    }
}

void MarketingSDK::OnLateUpdate() {
    for (ManagerBase* manager : _allManagers) manager->DrawDebugGui();
}

void MarketingSDK::OnPause(bool paused) {
    // Raised before the managers react, so that listeners can act while the managers are still in
    // their earlier state.
    OnApplicationPrePause()(paused);
    for (ManagerBase* manager : _allManagers) manager->HandlePause(paused);
}

void MarketingSDK::OnFocus(bool focused) {
    OnApplicationPreFocus()(focused);
    for (ManagerBase* manager : _allManagers) manager->HandleFocus(focused);
}

void MarketingSDK::OnDestroy() {
    for (ManagerBase* manager : _allManagers) manager->Shutdown();
    // A rejected second instance has no managers, and so leaves the log level of the running one
    // alone.
    if (_managers) SDKLog::SetLogLevel(LogLevel::Error);
}

}  // namespace marketing
