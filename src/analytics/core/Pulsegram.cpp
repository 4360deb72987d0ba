/*
 * Runs the analytics component: one live instance, found through app-wide shared state, turns
 * typed records into cached events. Start-up builds the session, cacher and tracker objects with a
 * dummy tracker; Initialize then waits for a connection, fetches the configuration and swaps in
 * the tracker that sends batches. A typed send fills a record for SendEvent, which refreshes the
 * per-event fields, joins the record with the global data and the user block it asks for, and
 * hands the JSON to the cacher. Delivery is left to the tracker, so true means cached, not
 * delivered.
 */
#include "analytics/core/Pulsegram.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "MarketingSDK/Core/Utilities/Utils.h"
#include "analytics/core/Constants.h"
#include "analytics/core/DeviceUtils.h"
#include "analytics/core/PulsegramAdapter.h"
#include "analytics/events/EventBuilder.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/App.h"
#include "engine/scene/Node.h"

namespace pulsegram {

namespace {

/// What outlives a component: the running app's, not the process's.
struct Statics {
    // Set by OnCreate and cleared by OnDestroy of the same component. While it is null, the sends
    // return false.
    Pulsegram* instance = nullptr;
    // Moves from None to InProgress, then to Successful or Failed. Nothing here moves it back, so
    // Initialize starts the work once and later reports the outcome.
    InitializationStatus status = InitializationStatus::None;
    engine::Event<> OnNewSession;
};

Statics& Shared() { return engine::Shared<Statics>(); }

Pulsegram* Live() { return Shared().instance; }

// May be null. Users of it check for that and fall back to defaults, except Create, which then
// makes no component.
marketing::Settings* SdkSettings() { return marketing::MarketingSDK::Settings(); }

// Missing settings count as HyperCasual, and so does any type other than Casual.
GameType SettingsGameType() {
    const marketing::Settings* settings = SdkSettings();
    return settings && settings->GameType == marketing::GameType::Casual ? GameType::Casual : GameType::HyperCasual;
}

std::string AppName() {
    const marketing::Settings* settings = SdkSettings();
    return settings ? settings->OverrideAppName() : engine::Device().appName;
}

bool NotificationsEnabled() {
    return marketing::UserUtils::NotificationStatus() == marketing::NotificationStatus::Authorized;
}

// NotAvailable is folded into NotDetermined. The other states are cast by number, so both enums
// must give equal values to equal states.
ATTStatus TrackingStatus() {
    const auto status = marketing::UserUtils::GetIDFAStatus();
    return status == marketing::ATTStatus::NotAvailable ? ATTStatus::NotDetermined
                                                        : static_cast<ATTStatus>(static_cast<int>(status));
}

}  // namespace

Pulsegram::Pulsegram() = default;
Pulsegram::~Pulsegram() = default;

// Makes nothing without settings, when they switch the SDK off, or while an instance lives, so a
// repeated call adds no second node.
void Pulsegram::Create() {
    const marketing::Settings* settings = SdkSettings();
    if (!settings || !settings->isActivePulsegram || Live()) return;
    engine::Node& node = engine::Node::Create("Pulsegram");
    node.KeepAcrossScenes();
    node.Add<Pulsegram>();
}

Pulsegram* Pulsegram::Instance() { return Live(); }
bool Pulsegram::Initialized() { return Shared().status == InitializationStatus::Successful; }
InitializationStatus Pulsegram::Status() { return Shared().status; }
engine::Event<>& Pulsegram::OnNewSession() { return Shared().OnNewSession; }
const std::string& Pulsegram::UserId() { return marketing::UserUtils::UserId(); }
std::string Pulsegram::Username() { return engine::Prefs().GetString(Constants::USERNAME_CACHE_KEY); }
void Pulsegram::SetUsername(const std::string& name) { engine::Prefs().SetString(Constants::USERNAME_CACHE_KEY, name); }

// Builds the parts in order of dependence: the file cacher, the cacher manager on top of it, then
// the tracker manager. The dummy tracker holds the place until OnConfigFetched has a batch timeout
// to build the real one with.
void Pulsegram::OnCreate() {
    if (Live()) {
        PulsegramLogs::Error("Can only have one Pulsegram SDK component at a time! Destroying second instance!",
                             "OnCreate");
        // Leaves before _isInstance is set and before any part is built. OnStart and the shutdown
        // methods therefore have to cope with a component that has none of them.
        return node().DestroyNow();
    }
    Shared().instance = this;
    _isInstance = true;
    node().KeepAcrossScenes();
    // Counted after the duplicate check, so a rejected component adds no launch.
    AppUtils::IncrementAppLaunchCount();
    _sessionHelper = std::make_unique<SessionHelper>();
    const marketing::Settings* settings = SdkSettings();
    // The level is cast by number, so the two LogLevel enums must agree. Without settings it is
    // Error.
    PulsegramLogs::Init(settings ? static_cast<LogLevel>(settings->LogLevel) : LogLevel::Error, engine::Time().realNow);

    std::string key = settings ? settings->PulsegramCacheKey : std::string();
    _fileSystemEventCacher = std::make_unique<FileSystemEventCacher>(
        engine::App::Current().options.dataDir / Constants::EVENT_CACHE_DIR, std::move(key));
    _eventCacherManager = std::make_unique<EventCacherManager>(*_fileSystemEventCacher);
    _eventTrackerManager = std::make_unique<EventTrackerManager>(std::make_unique<DummyEventTracker>());
    // Without settings the client keeps the addresses it was made with.
    if (settings) {
        _client.addresses = {settings->PulsegramConfigUrl, settings->PulsegramDevConfigUrl,
                             settings->PulsegramIdentityUrl, settings->PulsegramStreamUrl};
    }
    _pulsegramEventHelper = std::make_unique<PulsegramAdapter>();
}

// Uses the session helper and the adapter unchecked, which is why a rejected duplicate must stop
// at the first line.
void Pulsegram::OnStart() {
    if (!_isInstance) return;
    CreateGlobalData(SettingsGameType());
    _sessionHelper->OnNewSession.Subscribe(this, &Pulsegram::SessionHelper_OnNewSession);
    _pulsegramEventHelper->Initialize();
}

// Builds the global data inside the advertising ID callback, so _globalData may still be null when
// this returns. It runs at start and again after a successful configuration fetch; the second run
// replaces the whole object, now with the region the client has learned.
void Pulsegram::CreateGlobalData(GameType gameType) {
    marketing::UserUtils::GetNotificationStatus();
    marketing::UserUtils::GetAdvertisingId([this, gameType](const std::string& advertisingId, bool) {
        // "GooglePlay" becomes the enumerator of that name; a name without an enumerator becomes
        // Unknown instead of failing.
        const MarketName market =
            DeviceUtils::StoreName().empty()
                ? MarketName::Unknown
                : engine::ParseEnum<MarketName>(DeviceUtils::StoreName()).value_or(MarketName::Unknown);
        // Empty until the client has a region, in which case the event carries an empty string.
        const auto& region = _client.Region();
        _globalData = std::make_unique<GlobalData>(
            marketing::UserUtils::UserId(), _sessionHelper->SessionCount(), marketing::Utils::GenerateUUID(), AppName(),
            engine::Device().appId, market, false, DeviceUtils::GetDevicePlatform(),
            marketing::UserUtils::GetLocaleLanguage(), advertisingId, marketing::UserUtils::GetVendorId(),
            SdkSettings() ? SdkSettings()->AppVersion : 0, gameType, region ? region->region : std::string(),
            static_cast<std::int64_t>(_sessionHelper->SessionLength()), _abTestDataDict);
    });
}

// Starts work only from None. Once a run has finished, the callback is answered at once with the
// stored outcome, and a failure is not tried again.
void Pulsegram::Initialize(std::function<void(bool)> callback) {
    Pulsegram* self = Live();
    if (!self) return;
    switch (Shared().status) {
        case InitializationStatus::None: self->Run(self->CheckForInternet(std::move(callback))); break;
        case InitializationStatus::InProgress: PulsegramLogs::Info("Initialization in progress", "Initialize"); break;
        case InitializationStatus::Successful:
            PulsegramLogs::Info("SDK successfully initialized", "Initialize");
            if (callback) callback(Initialized());
            break;
        case InitializationStatus::Failed:
            PulsegramLogs::Info("SDK initialization failed", "Initialize");
            if (callback) callback(Initialized());
            break;
    }
}

// Polls every two seconds until the device reports a connection. The status stays None meanwhile,
// so two calls made offline both wait here.
engine::Routine Pulsegram::CheckForInternet(std::function<void(bool)> callback) {
    while (engine::Device().reachability() == engine::Reachability::NotReachable) co_await engine::Seconds(2);
    co_await InitializeAsync(std::move(callback));
}

engine::Routine Pulsegram::InitializeAsync(std::function<void(bool)> callback) {
    // Several waiting routines can arrive here. No co_await lies between this check and the change
    // to InProgress, so the first one takes the work and a later one ends.
    if (Shared().status != InitializationStatus::None) co_return;
    Shared().status = InitializationStatus::InProgress;
    const marketing::Settings* settings = SdkSettings();
    // Missing settings count as production, so only settings that name another environment lead to
    // the development one.
    const bool production = !settings || settings->TrackingEnvironment == marketing::TNTrackingEnvironment::Production;
    co_await _client.Initialize(production ? Environment::Production : Environment::Development);
    // Set before the configuration is applied and the callback runs, so code called from there
    // already sees the final result in Initialized().
    Shared().status = _client.Initialized() ? InitializationStatus::Successful : InitializationStatus::Failed;
    if (_client.Initialized()) {
        // Puts the new region into the existing global data first. Events sent while the rebuild
        // below waits for the advertising ID then carry it already.
        OnConfigFetched(*_client.AnalyticsConfig());
        CreateGlobalData(SettingsGameType());
    }
    if (callback) callback(Initialized());
}

// Spreads the fetched values over the parts that OnCreate made, so it must run after it. The batch
// size limits the events in one cache file, and the batch timeout goes to the tracker.
void Pulsegram::OnConfigFetched(const AnalyticsConfig& config) {
    _fileSystemEventCacher->SetMaxEventCountInFile(config.config.batchSize);
    // The tracker in place is stopped before its successor is built on the same cacher manager, so
    // the two don't work on the cache together.
    _eventTrackerManager->StopTracking();
    // The lambda keeps a plain pointer to _client, so the tracker must not send after this
    // component is gone; OnDestroy stops it for that reason.
    auto tracker = std::make_unique<AmazonEventTracker>(
        *_eventCacherManager,
        [client = &_client](const std::vector<Json>& events, std::stop_token stop) {
            return client->SendBatchedEvents(events, std::move(stop));
        },
        config.config.batchTimeoutMs);
    _eventTrackerManager->SetTracker(std::move(tracker));
    DeviceUtils::IPAddress() = config.requestIp;
    _sessionHelper->SessionIdRenewalIntervalInSeconds = config.config.sessionIdleTimeout;
    if (_globalData) _globalData->server_region = config.bestRegion;
}

// Callers don't wait for the answers. The advertising ID arrives through a callback, so an event
// built straight after this call may still carry the previous one.
void Pulsegram::RefreshDeviceStatus() {
    marketing::UserUtils::GetAdvertisingId([this](const std::string& id, bool) {
        if (_globalData) _globalData->idfa_gps_adid = id;
    });
    marketing::UserUtils::GetNotificationStatus();
}

// One global data object serves all events, so the session time and the event UUID are written
// into it just before each envelope is built. Without global data this step is skipped,
// GenerateEvent logs the reason and the result is false.
bool Pulsegram::SendEvent(const IAnalyticData& record) {
    Pulsegram* self = Live();
    if (!self) return false;
    if (self->_globalData) {
        self->_globalData->session_time = static_cast<std::int64_t>(self->_sessionHelper->SessionLength());
        self->_globalData->event_uuid = marketing::Utils::GenerateUUID();
    }
    // The list copies the shared pointers, not the blocks, so the update reaches the installed
    // ones. A block whose reachability is unset keeps it unset.
    for (const auto& block : {self->_userData, self->_userDataLite}) {
        if (block && block->network_reachability) block->network_reachability = engine::Device().reachability();
    }
    return self->CacheEvent(record);
}

// Turns a failure into a log line and false, so that a problem with building or caching an event
// doesn't throw into the game code that sent it.
bool Pulsegram::CacheEvent(const IAnalyticData& record) {
    try {
        const std::optional<Json> envelope = GenerateEvent(record);
        if (!envelope) {
            PulsegramLogs::Error("Couldn't save event because generated event is null", "CacheEvent");
            return false;
        }
        _eventCacherManager->CacheEvent(*envelope);
        return true;
    } catch (const std::exception& error) {
        PulsegramLogs::Error(error.what(), "CacheEvent");
        return false;
    }
}

// Adds the global data, then the record, then the blocks it depends on. An exception at any step
// drops the whole envelope, so no half-filled event reaches the cache.
std::optional<Json> Pulsegram::GenerateEvent(const IAnalyticData& record) {
    try {
        // The case for events sent before the first advertising ID callback has run. The throw
        // goes to the handler below, so such an event is logged and dropped, not queued.
        if (!_globalData) throw FormatError("There is no global data yet");
        EventBuilder builder;
        builder.SetContainerData(*_globalData);
        builder.AddEventData(record);
        GetRequiredData(record, builder);
        return builder.ToJObject();
    } catch (const std::exception& error) {
        PulsegramLogs::Error(error.what(), "GenerateEvent");
        return std::nullopt;
    }
}

// Finds the block of the kind that the record asks for, trying the full one before the lite one.
// It then calls itself on that block, so a block's own dependency is added ahead of it: if the
// full block needed the lite one, lite would go in first, then full. The recursion ends at a block
// that needs nothing, so blocks must not depend on each other in a circle.
void Pulsegram::GetRequiredData(const IAnalyticData& record, EventBuilder& builder) {
    const std::optional<UserBlock> needed = record.DependencyTypes();
    if (!needed) return;
    UserData* block = nullptr;
    for (const auto& candidate : {_userData, _userDataLite}) {
        if (!block && candidate && candidate->Kind() == *needed) block = candidate.get();
    }
    if (!block) throw FormatError("The event needs a user block that is not installed");
    GetRequiredData(*block, builder);
    builder.AddEventData(*block);
}

// Replaces both blocks together. Passing null removes a block, and events that need its kind then
// fail in GetRequiredData.
void Pulsegram::SetUserData(std::shared_ptr<UserData> full, std::shared_ptr<UserData> lite) {
    Pulsegram* self = Live();
    if (!self) return;
    self->_userData = std::move(full);
    self->_userDataLite = std::move(lite);
}

// Matches by test_id, not by key, so a known test is overwritten in place and keeps its key and
// position.
void Pulsegram::AddOrUpdateABTestData(const ABTestData& entry) {
    Pulsegram* self = Live();
    if (!self) return;
    auto& entries = self->_abTestDataDict->entries;
    ABTestData* found = nullptr;
    for (auto& [key, existing] : entries) {
        if (existing.test_id == entry.test_id) found = &existing;  // the last one wins
    }
    if (found) {
        found->From(entry);
    } else {
        // The number is the count before adding, plus one: with two entries stored, the next key
        // is "ab_test_3". Keys stay distinct only as long as entries are never removed.
        entries.emplace_back("ab_test_" + std::to_string(entries.size() + 1), entry.Clone());
    }
}

void Pulsegram::SetLogLevel(LogLevel level) {
    if (Live()) PulsegramLogs::SetLogLevel(level);
}

// The helper is null in a component that OnCreate rejected.
void Pulsegram::OnPause(bool paused) {
    if (_sessionHelper) _sessionHelper->HandlePause(paused);
}

// The global data takes the new count before the public event fires, so a subscriber that sends
// from its handler stamps the event with the new session.
void Pulsegram::SessionHelper_OnNewSession() {
    if (_globalData) _globalData->session_id = _sessionHelper->SessionCount();
    OnNewSession()();
}

// Reached from both OnQuit and OnDestroy, so it has to bear being called twice, and also on a
// rejected duplicate that has no manager.
void Pulsegram::StopTrackers() {
    if (_eventTrackerManager) {
        _eventTrackerManager->StopTracking();
        _eventTrackerManager->Clear();
    }
}

void Pulsegram::OnQuit() { StopTrackers(); }

void Pulsegram::OnDestroy() {
    StopTrackers();
    // False for a rejected duplicate, whose end must not unregister the live component or change
    // its log level.
    if (Shared().instance == this) {
        Shared().instance = nullptr;
        PulsegramLogs::SetLogLevel(LogLevel::Error);
    }
}

// The typed sends: one record each.

bool Pulsegram::SendLevelEvent(int previousLevel, int currentLevel, ProgressType progress) {
    LevelData record;
    record.old_level = previousLevel;
    record.new_level = currentLevel;
    record.progress_type = progress;
    return SendEvent(record);
}

bool Pulsegram::SendAdImpressionEvent(std::string adName, AdType adType, double cpm, std::string cpmCurrency,
                                      std::string network, std::string placementId, std::string screenName) {
    AdImpressionData record;
    record.ad_name = std::move(adName);
    record.ad_type = adType;
    record.cpm = cpm;
    record.cpm_currency = std::move(cpmCurrency);
    record.network = std::move(network);
    record.placement_id = std::move(placementId);
    record.screen_name = std::move(screenName);
    return SendEvent(record);
}

bool Pulsegram::SendClickEvent(std::string screenName, std::string buttonName) {
    ClickData record;
    record.screen_name = std::move(screenName);
    record.button_name = std::move(buttonName);
    return SendEvent(record);
}

bool Pulsegram::SendConsentEvent(bool isGdprCountry, bool gdpr, std::string action, std::string type,
                                 std::string screen) {
    // SendEvent checks for an instance too, but RefreshDeviceStatus needs one before that.
    Pulsegram* self = Live();
    if (!self) return false;
    self->RefreshDeviceStatus();
    ConsentData record;
    record.is_gdpr_country = isGdprCountry;
    record.gdpr = gdpr;
    record.notifications_enabled = NotificationsEnabled();
    record.att_status = TrackingStatus();
    record.action = std::move(action);
    record.type = std::move(type);
    record.screen = std::move(screen);
    return SendEvent(record);
}

bool Pulsegram::SendDiffEvent(std::string itemId, std::string itemType, std::int64_t itemAmount, std::string reason,
                              std::string reasonAction, std::int64_t lastValue, DiffType diffType,
                              std::optional<std::string> reasonId, std::optional<std::int64_t> reasonStep,
                              std::optional<std::string> reasonEventUuid, std::optional<std::string> transactionId) {
    // The values go in as given. Nothing here checks that amount, last value and diff type fit
    // together, so the caller must see to it.
    DiffData record;
    record.diff_type = diffType;
    record.item_id = std::move(itemId);
    record.item_type = std::move(itemType);
    record.item_amount = itemAmount;
    record.reason = std::move(reason);
    record.reason_action = std::move(reasonAction);
    record.reason_id = std::move(reasonId);
    record.reason_step = reasonStep;
    record.reason_event_uuid = std::move(reasonEventUuid);
    record.transaction_id = std::move(transactionId);
    record.last_value = lastValue;
    return SendEvent(record);
}

bool Pulsegram::SendGameEventEvent(std::int64_t eventId, std::string eventType, std::int64_t joinCount,
                                   std::string joinType, std::int64_t missionId, std::string missionStatus,
                                   std::string missionType, std::int64_t totalMissions, std::int64_t claimedMissions) {
    // Five parameters are 64-bit integers and four are strings, so swapped arguments still
    // compile; check the order at each call.
    EventData record;
    record.event_id = eventId;
    record.event_type = std::move(eventType);
    record.join_count = joinCount;
    record.join_type = std::move(joinType);
    record.mission_id = missionId;
    record.mission_status = std::move(missionStatus);
    record.mission_type = std::move(missionType);
    record.total_missions = totalMissions;
    record.claimed_missions = claimedMissions;
    return SendEvent(record);
}

// Takes the join type before the event type, the reverse of SendGameEventEvent. Both are strings,
// so mixing them up goes unnoticed by the compiler.
bool Pulsegram::SendEventJoinEvent(std::int64_t eventId, std::string joinType, std::string eventType) {
    EventJoinData record;
    record.event_id = eventId;
    record.join_type = std::move(joinType);
    record.event_type = std::move(eventType);
    return SendEvent(record);
}

bool Pulsegram::SendSessionEvent(Identifications identifications, bool isNotificationLogin, std::string notificationId,
                                 bool isGdprCountry, bool gdpr, std::string country,
                                 std::optional<std::string> username, std::optional<std::string> installSource) {
    Pulsegram* self = Live();
    if (!self) return false;
    self->RefreshDeviceStatus();
    // An empty country means that the caller has none to give; the one from the device's locale is
    // used instead.
    if (country.empty()) country = marketing::UserUtils::GetLocaleCountry();
    // Filled by position, with several neighbours of the same type, so the order must follow the
    // constructor of SessionData.
    const SessionData record(DeviceUtils::IPAddress(), std::move(identifications), isNotificationLogin,
                             std::move(notificationId), country, DeviceUtils::OperatingSystemVersion(),
                             NotificationsEnabled(), isGdprCountry, gdpr, TrackingStatus(), std::move(username),
                             std::move(installSource));
    return SendEvent(record);
}

bool Pulsegram::SendSignUpEvent(bool isReferred, std::string referenceToken) {
    return SendEvent(SignUpData(DeviceUtils::IPAddress(), isReferred, std::move(referenceToken)));
}

bool Pulsegram::SendSocialEvent(std::string type, std::string action, std::string reason,
                                std::optional<std::string> detail) {
    SocialData record;
    record.type = std::move(type);
    record.action = std::move(action);
    record.reason = std::move(reason);
    record.detail = std::move(detail);
    return SendEvent(record);
}

bool Pulsegram::SendTutorialEvent(std::int64_t step, std::string stepName, std::string tutorialName) {
    TutorialData record;
    record.step = step;
    record.step_name = std::move(stepName);
    record.tutorial_name = std::move(tutorialName);
    return SendEvent(record);
}

bool Pulsegram::SendUpgradeEvent(std::string progressionType, std::int64_t progressionId, std::int64_t progressionLevel,
                                 UpgradeType upgradeType) {
    UpgradeData record;
    record.progression_type = std::move(progressionType);
    record.progression_id = progressionId;
    record.progression_level = progressionLevel;
    record.upgrade_type = upgradeType;
    return SendEvent(record);
}

// The record is a temporary that lives until SendEvent returns. That is long enough, because the
// envelope is built within the call.
bool Pulsegram::SendAdErrorEvent(std::string logType, AdErrorMessageData message) {
    return SendEvent(LogData(std::move(logType), std::make_shared<AdErrorMessageData>(std::move(message))));
}

bool Pulsegram::SendErrorEvent(std::string logType, ErrorMessageData message) {
    return SendEvent(LogData(std::move(logType), std::make_shared<ErrorMessageData>(std::move(message))));
}

bool Pulsegram::SendIAPEvent(std::string productName, std::string productId, std::string productType,
                             std::string receipt, double price, std::string localCurrency,
                             std::optional<double> localPrice, std::optional<bool> duplicateReceipt,
                             std::optional<std::string> screenName) {
    // Both prices are passed on without conversion. The last three parameters are optional, so an
    // unset duplicate flag stays distinct from false.
    IAPData record;
    record.product_name = std::move(productName);
    record.product_id = std::move(productId);
    record.product_type = std::move(productType);
    record.receipt_info = std::move(receipt);
    record.price = price;
    record.local_currency = std::move(localCurrency);
    record.local_price = localPrice;
    record.duplicate_receipt = duplicateReceipt;
    record.screen_name = std::move(screenName);
    return SendEvent(record);
}

bool Pulsegram::SendBundleJoinEvent(std::string bundleId, std::string bundleType, std::string bundleName,
                                    std::string screen, std::vector<IAPItemData> items) {
    // The item list is moved in whole; an empty one isn't refused here.
    BundleJoinData record;
    record.bundle_id = std::move(bundleId);
    record.bundle_type = std::move(bundleType);
    record.bundle_name = std::move(bundleName);
    record.screen_name = std::move(screen);
    record.items = std::move(items);
    return SendEvent(record);
}

}  // namespace pulsegram
