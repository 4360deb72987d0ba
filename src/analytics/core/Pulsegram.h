/*
 * Declares the static calls that hand analytics records over, and the one component that stands
 * behind them. The typed calls such as SendClickEvent take plain values, while SendEvent takes a
 * ready record; both report back with a bool. The component owns its cacher, its managers, the
 * session helper and the adapter through unique pointers, so none of them outlives it. Code that
 * needs an object and not a static call starts from Instance() and has to test it for null first.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/client/Client.h"
#include "analytics/client/EventTracker.h"
#include "analytics/core/PulsegramLogs.h"
#include "analytics/core/SessionHelper.h"
#include "analytics/events/EventBuilder.h"
#include "analytics/events/GlobalData.h"
#include "analytics/events/Records.h"
#include "analytics/events/UserData.h"
#include "engine/scene/Component.h"

// Declared at global scope because the adapter lives outside the pulsegram namespace; moved
// inside, this line would name a different type. A forward declaration is enough for the pointer
// and the reference used below.
class PulsegramAdapter;

namespace pulsegram {

// Initialized() gives only a bool, so a caller that must tell a run in progress from a failed one
// reads Status().
enum class InitializationStatus { None, InProgress, Successful, Failed };

/// The event analytics SDK: one persistent component, and its static interface. Every event goes through SendEvent,
/// which stamps the global data, builds the envelope and appends it to the enciphered cache; the flush loop uploads
/// the cache once the configuration has been fetched. Main thread only, but for the flush loop.
class Pulsegram : public engine::Component {
public:
    static constexpr const char* Version = "1.1.1";

    Pulsegram();
    // Keep the body out of this header: destroying the unique_ptr to the adapter needs the
    // complete PulsegramAdapter, which is only forward declared here.
    ~Pulsegram() override;

    static void Create();
    static void Initialize(std::function<void(bool)> callback);
    static bool Initialized();
    static InitializationStatus Status();
    // Hands out a reference to the event itself, so a subscriber that passes its own object must
    // not be destroyed while still subscribed.
    static engine::Event<>& OnNewSession();
    /// Null while there is none.
    static Pulsegram* Instance();

    static const std::string& UserId();
    static std::string Username();
    static void SetUsername(const std::string& name);

    /// False when the event was dropped.
    static bool SendEvent(const IAnalyticData& record);
    // Takes two views of the same user. The adapter builds both from one level number, so they
    // agree with each other.
    static void SetUserData(std::shared_ptr<UserData> full, std::shared_ptr<UserData> lite);
    static void AddOrUpdateABTestData(const ABTestData& entry);
    static void SetLogLevel(LogLevel level);

    static bool SendLevelEvent(int previousLevel, int currentLevel, ProgressType progress);
    static bool SendAdImpressionEvent(std::string adName, AdType adType, double cpm, std::string cpmCurrency,
                                      std::string network, std::string placementId, std::string screenName);
    static bool SendClickEvent(std::string screenName, std::string buttonName);
    static bool SendConsentEvent(bool isGdprCountry, bool gdpr, std::string action, std::string type,
                                 std::string screen);
    // The last four arguments may be left out, but only from the end: to give a transactionId,
    // pass {} for each of the three before it that is absent.
    static bool SendDiffEvent(std::string itemId, std::string itemType, std::int64_t itemAmount, std::string reason,
                              std::string reasonAction, std::int64_t lastValue, DiffType diffType,
                              std::optional<std::string> reasonId = {}, std::optional<std::int64_t> reasonStep = {},
                              std::optional<std::string> reasonEventUuid = {},
                              std::optional<std::string> transactionId = {});
    static bool SendGameEventEvent(std::int64_t eventId, std::string eventType, std::int64_t joinCount,
                                   std::string joinType, std::int64_t missionId, std::string missionStatus,
                                   std::string missionType, std::int64_t totalMissions, std::int64_t claimedMissions);
    static bool SendEventJoinEvent(std::int64_t eventId, std::string joinType, std::string eventType);
    static bool SendSessionEvent(Identifications identifications, bool isNotificationLogin, std::string notificationId,
                                 bool isGdprCountry, bool gdpr, std::string country,
                                 std::optional<std::string> username, std::optional<std::string> installSource);
    // The adapter stores its signed-up mark only when this returns true, so true must not be
    // returned for a dropped event.
    static bool SendSignUpEvent(bool isReferred, std::string referenceToken);
    static bool SendSocialEvent(std::string type, std::string action, std::string reason,
                                std::optional<std::string> detail);
    static bool SendTutorialEvent(std::int64_t step, std::string stepName, std::string tutorialName);
    static bool SendUpgradeEvent(std::string progressionType, std::int64_t progressionId, std::int64_t progressionLevel,
                                 UpgradeType upgradeType);
    static bool SendAdErrorEvent(std::string logType, AdErrorMessageData message);
    static bool SendErrorEvent(std::string logType, ErrorMessageData message);
    static bool SendIAPEvent(std::string productName, std::string productId, std::string productType,
                             std::string receipt, double price, std::string localCurrency,
                             std::optional<double> localPrice, std::optional<bool> duplicateReceipt,
                             std::optional<std::string> screenName);
    static bool SendBundleJoinEvent(std::string bundleId, std::string bundleType, std::string bundleName,
                                    std::string screen, std::vector<IAPItemData> items);

    /// The pieces, for tests and tools.
    FileSystemEventCacher& Cache() { return *_fileSystemEventCacher; }
    // The return type is qualified because the method has the same name as the type and hides it
    // inside the class. The _client field is written that way for the same reason.
    pulsegram::Client& Client() { return _client; }
    // Null as long as no global data has been created, unlike the reference getters around it,
    // which need their object to exist already.
    const GlobalData* Global() const { return _globalData.get(); }
    // Dereferences the owning pointer without a test, so call it only on a component that has its
    // adapter. Level events take this way, since the adapter's SendLevelEvent is not static.
    PulsegramAdapter& Adapter() { return *_pulsegramEventHelper; }

    int ExecutionOrder() const override { return -99; }
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void CreateGlobalData(GameType gameType);
    void RefreshDeviceStatus();
    bool CacheEvent(const IAnalyticData& record);
    std::optional<Json> GenerateEvent(const IAnalyticData& record);
    void GetRequiredData(const IAnalyticData& record, EventBuilder& builder);
    void OnConfigFetched(const AnalyticsConfig& config);
    void SessionHelper_OnNewSession();
    void StopTrackers();
    engine::Routine CheckForInternet(std::function<void(bool)> callback);
    engine::Routine InitializeAsync(std::function<void(bool)> callback);

    // What is still held at destruction goes in reverse order of declaration: the client first,
    // then the adapter and the tracker manager, and the cachers after them. Reordering these
    // fields changes that.
    std::shared_ptr<UserData> _userData;
    std::shared_ptr<UserData> _userDataLite;
    std::unique_ptr<GlobalData> _globalData;
    // Made together with the component, so entries can be added without a null test. It is shared,
    // so another holder of the pointer sees later additions too.
    std::shared_ptr<ABTestMap> _abTestDataDict = std::make_shared<ABTestMap>();
    std::unique_ptr<SessionHelper> _sessionHelper;
    std::unique_ptr<FileSystemEventCacher> _fileSystemEventCacher;
    std::unique_ptr<EventCacherManager> _eventCacherManager;
    std::unique_ptr<EventTrackerManager> _eventTrackerManager;  // holds the active tracker
    std::unique_ptr<PulsegramAdapter> _pulsegramEventHelper;
    pulsegram::Client _client;
    bool _isInstance = false;
};

}  // namespace pulsegram
