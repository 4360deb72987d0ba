#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "MarketingSDK/Core/CallRecorder.h"
#include "MarketingSDK/Core/ModuleBase.h"

namespace marketing {

enum class FirebaseDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

struct FirebaseError {
    std::string message;
    std::optional<int> messagingErrorCode;  // only from cloud messaging
};

/// How one of the service's asynchronous steps ended.
struct FirebaseTask {
    enum class Status { Completed, Canceled, Faulted };

    Status status = Status::Completed;
    std::vector<FirebaseError> errors;  // of a faulted one
};

using FirebaseCompletion = std::function<void(const FirebaseTask&)>;

struct FirebaseParameter {
    std::string name;
    using Value = std::variant<std::int64_t, double, std::string>;
    Value value;
};

struct FirebaseFetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime, throttledEndTime;
};

struct FirebaseMessage {
    struct Notification {
        std::string title, body;
        std::optional<std::string> androidChannelId;  // when it has an Android part
    };

    std::optional<Notification> notification;
    std::string from;
    std::optional<std::string> link;
    std::vector<std::pair<std::string, std::string>> data;
};

/// Our side of the app-platform service: its analytics, installations, remote configuration and cloud messaging. Every
/// completion and event arrives on the main thread.
class FirebaseService {
public:
    engine::Event<Text> OnTokenReceived;
    engine::Event<const FirebaseMessage&> OnMessageReceived;

    virtual ~FirebaseService() = default;

    virtual void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onComplete) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(Text userId) = 0;
    virtual void SetUserProperty(Text name, Text value) = 0;
    virtual void LogEvent(Text name, const std::vector<FirebaseParameter>& parameters) = 0;

    /// Empty after a failure.
    virtual void GetInstallationsId(std::function<void(const std::optional<std::string>&)> onComplete) = 0;
    virtual void GetInstallationsToken(bool forceRefresh,
                                       std::function<void(const std::optional<std::string>&)> onComplete) = 0;

    virtual void SetRemoteDefaults(const std::map<std::string, std::string>& defaults, FirebaseCompletion onDone) = 0;
    /// The value in force, a fetched or a default one.
    virtual std::string GetRemoteValue(Text key) = 0;
    virtual void FetchRemote(std::chrono::seconds cacheExpiration, FirebaseCompletion onDone) = 0;
    virtual FirebaseFetchInfo LastFetchInfo() = 0;
    /// Throws when the activation cannot be asked for.
    virtual void ActivateRemote(FirebaseCompletion onDone) = 0;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SubscribeTopic(Text topic, FirebaseCompletion onDone) = 0;
    virtual void UnsubscribeTopic(Text topic, FirebaseCompletion onDone) = 0;
};

/// Records each call and keeps each completion, for its owner to give the answer.
class LocalFirebaseService : public FirebaseService, public CallRecorder {
public:
    std::map<std::string, std::string> remoteValues;  // fetched and activated
    FirebaseFetchInfo lastFetchInfo;
    std::deque<std::function<void(FirebaseDependencyStatus)>> dependencyChecks;
    std::deque<std::function<void(const std::optional<std::string>&)>> installationsIds, installationsTokens;
    std::deque<std::pair<std::string, FirebaseCompletion>> tasks;  // the call's name, and its completion

    /// Answers the oldest open task of this name.
    bool Complete(std::string_view name, const FirebaseTask& task = {});

    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onComplete) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { Record(__func__, enabled); }
    void SetUserId(Text userId) override { Record(__func__, userId); }
    void SetUserProperty(Text name, Text value) override { Record(__func__, name, value); }
    void LogEvent(Text name, const std::vector<FirebaseParameter>& parameters) override;
    void GetInstallationsId(std::function<void(const std::optional<std::string>&)> onComplete) override;
    void GetInstallationsToken(bool forceRefresh,
                               std::function<void(const std::optional<std::string>&)> onComplete) override;
    void SetRemoteDefaults(const std::map<std::string, std::string>& defaults, FirebaseCompletion onDone) override;
    std::string GetRemoteValue(Text key) override;
    void FetchRemote(std::chrono::seconds cacheExpiration, FirebaseCompletion onDone) override;
    FirebaseFetchInfo LastFetchInfo() override { return lastFetchInfo; }
    void ActivateRemote(FirebaseCompletion onDone) override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { Record(__func__, enabled); }
    void SubscribeTopic(Text topic, FirebaseCompletion onDone) override;
    void UnsubscribeTopic(Text topic, FirebaseCompletion onDone) override;

private:
    std::map<std::string, std::string> _defaults;
};

}  // namespace marketing
