#pragma once

#include <chrono>
#include <string>

#include "engine/core/Event.h"

namespace pulsegram {

/// Session count, id and length. A pause longer than the renewal interval starts a new session on resume.
class SessionHelper : public engine::Object {
public:
    using Clock = std::chrono::system_clock;

    int SessionIdRenewalIntervalInSeconds = 60;
    std::string SessionId;
    engine::Event<> OnNewSession;

    SessionHelper();

    int SessionCount();
    void SetSessionCount(int count);
    void IncrementSessionCount();
    void ResetSession();
    void HandlePause(bool paused);
    /// Seconds of this session, net of short pauses. A pause under way is closed first, as by a resume.
    double SessionLength();

private:
    static Clock::time_point Now();

    int _sessionCount = 0;
    Clock::time_point _sessionStartTime;
    Clock::time_point _pauseStartTime;
    bool _fromPaused = false;
    double _waitedAtPauseTime = 0;
};

/// The app's launch count.
struct AppUtils {
    static int GetAppLaunchCount();
    static void IncrementAppLaunchCount();
    static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
};

}  // namespace pulsegram
