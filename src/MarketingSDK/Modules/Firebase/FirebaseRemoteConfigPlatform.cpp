/*
 * Fills the game's remote config fields from Firebase in two passes. Once the shared controller is
 * ready, defaults are registered and a first SetValues writes what the service already holds. A
 * fetch then runs, and on success its data is activated and written by a second SetValues. Neither
 * pass changes fields after IsLoadingCompleted is set. Each outcome of a completed fetch leads to
 * RemoteFetched, provided this object is still alive when the callbacks come.
 */
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteConfigPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/Utilities/DateTime.h"
#include "MarketingSDK/Modules/Firebase/FirebaseSDKController.h"
#include "engine/platform/Device.h"

namespace marketing {

namespace {

// Local time for log lines: the UTC time is shifted by the device's offset before it is spelled.
// With an offset of 120 minutes, 12:00 UTC reads as 14:00.
std::string TimeText(std::chrono::system_clock::time_point time) {
    const Ticks sinceEpoch = std::chrono::floor<Ticks>(time.time_since_epoch());
    return DateTimeText(LocalTime(sinceEpoch + std::chrono::minutes(engine::Device().utcOffsetMinutes)));
}

}  // namespace

FirebaseRemoteConfigPlatform::FirebaseRemoteConfigPlatform(engine::Object& monoHandler, marketing::Settings& settings)
    : RemoteConfigPlatformBase(monoHandler, settings, "Firebase"), _service(Service<FirebaseService>()) {}

void FirebaseRemoteConfigPlatform::Initialize(bool dataSharable) {
    FirebaseSDKController::Instance().Initialize(dataSharable, [this, alive = engine::Ref<engine::Object>(this)] {
        // The reference guards against a callback that comes after this object is gone; the later
        // callbacks test it in the same way.
        if (alive) PostInitialize();
    });
}

void FirebaseRemoteConfigPlatform::PostInitialize() {
    // With no fields to fill there is nothing to configure, so the start stops here, without a
    // fetch and without InitializeFinished.
    if (PublicStaticFieldInfos.empty()) {
        return SDKLog::Warning(
            "Could not find any class with RemoteConfigDefinitionClass attribute, stopping Firebase remote config "
            "initialization.",
            "Initialize");
    }
    // Defaults go first and the rest waits for their completion, so that a key without a remote
    // value can still be answered by GetRemoteValue.
    _service.SetRemoteDefaults(GetDefaultValuesDictionary(),
                               [this, alive = engine::Ref<engine::Object>(this)](const FirebaseTask&) {
                                   if (!alive) return;
                                   SDKLog::Info("Firebase, remote config configured and ready.", "Initialize");
                                   // Writes the values at hand before the fetch is asked for, so
                                   // the fields do not depend on the network.
                                   SetValues();
                                   FetchDataAsync();
                                   // Readiness does not depend on the fetch's outcome; that is
                                   // reported separately through RemoteFetched.
                                   InitializeFinished();
                                   SDKLog::Info("Firebase, remote config initialized.", "Initialize");
                               });
}

void FirebaseRemoteConfigPlatform::SetValues() {
    SDKLog::Info("Firebase, set values triggered.");
    // After the loading screen the game may already be using the fields, so they are left as they
    // are.
    if (IsLoadingCompleted) return SDKLog::Info("Canceling set values due to already completed loading screen.");
    for (const RemoteField& field : PublicStaticFieldInfos) {
        const std::string value = _service.GetRemoteValue(field.name);
        // The catch sits inside the loop, so a value that does not parse is logged and the
        // remaining fields are still filled.
        try {
            field.Parse(value);
        } catch (const std::invalid_argument& error) {
            SDKLog::Error(
                fmt::format("\"{}\" value is not valid which coming from Firebase. Value : {}, Exception : {}",
                            field.name, value, error.what()));
        }
    }
}

void FirebaseRemoteConfigPlatform::FetchDataAsync() {
    SDKLog::Info("Firebase, fetching data...");
    _service.FetchRemote(std::chrono::seconds(0),
                         [this, alive = engine::Ref<engine::Object>(this)](const FirebaseTask& task) {
                             if (alive) FetchComplete(task);
                         });
}

void FirebaseRemoteConfigPlatform::FetchComplete(const FirebaseTask& task) {
    SDKLog::Info("Firebase, fetch completed.");
    // Only logs. The branch taken below depends on LastFetchInfo and not on the task's own status.
    ReportFetchTask(task);
    const FirebaseFetchInfo info = _service.LastFetchInfo();
    switch (info.status) {
        case FirebaseFetchInfo::Status::Success: return ActivateFetched();
        case FirebaseFetchInfo::Status::Failure:
            // Throttling is told apart because it comes with an end time worth logging. A failure
            // with a reason other than these two adds no line here.
            if (info.failureReason == FirebaseFetchInfo::FailureReason::Throttled) {
                SDKLog::Error("Firebase, fetch throttled until " + TimeText(info.throttledEndTime));
            } else if (info.failureReason == FirebaseFetchInfo::FailureReason::Error) {
                SDKLog::Error("Firebase, fetch failed for unknown reason!");
            }
            // A failed or pending fetch still reports RemoteFetched, so whoever waits for it is
            // released; the fields keep their earlier values.
            return RemoteFetched();
        case FirebaseFetchInfo::Status::Pending:
            SDKLog::Warning("Firebase, latest fetch call still pending.");
            return RemoteFetched();
    }
}

void FirebaseRemoteConfigPlatform::ReportFetchTask(const FirebaseTask& task) const {
    // Tested first, so once loading is over a canceled or faulted task is logged as a late result
    // and its errors are not listed.
    if (IsLoadingCompleted) {
        SDKLog::Warning("Canceling fetch result due to already completed loading screen.", "FetchComplete");
    } else if (task.status == FirebaseTask::Status::Canceled) {
        SDKLog::Warning("Firebase, fetch canceled.", "FetchComplete");
    } else if (task.status == FirebaseTask::Status::Faulted) {
        SDKLog::Error("Firebase, fetch encountered an error.", "FetchComplete");
        for (const FirebaseError& error : task.errors) SDKLog::Error(error.message, "FetchComplete");
    } else {
        SDKLog::Info("Firebase, fetch completed successfully.", "FetchComplete");
    }
}

void FirebaseRemoteConfigPlatform::ActivateFetched() {
    try {
        _service.ActivateRemote([this, alive = engine::Ref<engine::Object>(this)](const FirebaseTask&) {
            if (!alive) return;
            SDKLog::Info(fmt::format("Firebase, remote data loaded and ready (last fetch time {}).",
                                     TimeText(_service.LastFetchInfo().fetchTime)),
                         "FetchComplete");
            // The fetched data is activated even after loading has ended, but the fields are then
            // left alone.
            if (!IsLoadingCompleted) SetValues();
            RemoteFetched();
        });
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("Firebase, fetch succeed but activation failed! Exception : {}", error.what()),
                      "FetchComplete");
        // If activation throws, the fetch is still reported as over.
        RemoteFetched();
    }
}

}  // namespace marketing
