#include "analytics/core/SessionHelper.h"

#include "MarketingSDK/Core/Utilities/Utils.h"
#include "analytics/core/Constants.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace pulsegram {

namespace {

struct LaunchCount {
    int cached = -1;
};

}  // namespace

int AppUtils::GetAppLaunchCount() {
    int& cached = engine::Shared<LaunchCount>().cached;
    if (cached < 0) cached = engine::Prefs().GetInt(Constants::LAUNCH_COUNT_CACHE_KEY, 0);
    return cached;
}

void AppUtils::IncrementAppLaunchCount() {
    const int count = GetAppLaunchCount() + 1;
    engine::Shared<LaunchCount>().cached = count;
    engine::Prefs().SetInt(Constants::LAUNCH_COUNT_CACHE_KEY, count);
}

SessionHelper::Clock::time_point SessionHelper::Now() { return engine::Time().wallClock(); }

SessionHelper::SessionHelper() {
    if (SessionCount() != 0) {
        IncrementSessionCount();
    } else {
        SetSessionCount(AppUtils::GetAppLaunchCount());
    }
    ResetSession();
}

int SessionHelper::SessionCount() {
    if (_sessionCount == 0) _sessionCount = engine::Prefs().GetInt(Constants::SESSION_COUNT_CACHE_KEY, 0);
    return _sessionCount;
}

void SessionHelper::SetSessionCount(int count) {
    _sessionCount = count;
    engine::Prefs().SetInt(Constants::SESSION_COUNT_CACHE_KEY, count);
}

void SessionHelper::IncrementSessionCount() {
    SetSessionCount(SessionCount() + 1);
    PulsegramLogs::Info("Session count incremented to: " + std::to_string(_sessionCount), "IncrementSessionCount");
}

void SessionHelper::ResetSession() {
    _sessionStartTime = Now();
    SessionId = marketing::Utils::GenerateUUID();
    PulsegramLogs::Info("New session id: " + SessionId, "ResetSession");
}

void SessionHelper::HandlePause(bool paused) {
    if (!paused && _fromPaused) {
        _fromPaused = false;
        const double seconds = std::chrono::duration<double>(Now() - _pauseStartTime).count();
        if (seconds > SessionIdRenewalIntervalInSeconds) {
            _waitedAtPauseTime = 0;
            ResetSession();
            IncrementSessionCount();
            OnNewSession();
        } else {
            _waitedAtPauseTime += seconds;
        }
    } else if (paused && !_fromPaused) {
        _pauseStartTime = Now();
        _fromPaused = true;
    }
}

double SessionHelper::SessionLength() {
    if (_fromPaused) HandlePause(false);
    return std::chrono::duration<double>(Now() - _sessionStartTime).count() - _waitedAtPauseTime;
}

}  // namespace pulsegram
