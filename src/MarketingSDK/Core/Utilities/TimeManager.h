#pragma once

#include "MarketingSDK/Core/Utilities/DateTime.h"
#include "engine/scene/Component.h"

namespace marketing {

/// Remembers when the app was first opened, and when it was last left.
class TimeManager : public engine::Component {
public:
    static constexpr LocalTime UnsetDateTime =
        std::chrono::local_days(std::chrono::year(1992) / 3 / 9) + std::chrono::hours(1);

    static inline engine::Ref<TimeManager> Instance;

    /// Makes the one instance, unless it exists.
    static void Create();
    /// Leaving the app is only recorded from here on.
    static void Activate();
    static bool IsActivated();

    static std::int64_t FirstOpenTimeUnixSeconds();
    /// Now, when the app has never been left.
    static LocalTime GetGameLastLeaveTime();
    static std::int64_t GetOfflinePassedSeconds();
    static std::int64_t GetSecondsFromCurrentTimeToGivenTime(LocalTime target);
    /// The same day at another time.
    static LocalTime ChangeTime(LocalTime time, int hours, int minutes, int seconds);

    static std::int64_t GetNowUnixSeconds() { return UnixSecondsNow(); }
    static LocalTime GetSystemTime() { return LocalNow(); }
    static UtcTime GetUtcTime() { return UtcNow(); }
    static LocalTime GetUnSetTime() { return UnsetDateTime; }
    static bool IsTimeUnset(LocalTime time) { return time == UnsetDateTime; }

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    bool _isActivated = false;
};

}  // namespace marketing
