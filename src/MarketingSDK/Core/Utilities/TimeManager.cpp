/*
 * Records the first open and the last leave in preferences, and computes time differences. Create
 * adds the component, whose OnCreate claims the single instance and stores the first-open time if
 * there is none; after Activate, each pause stores the local time. The time getters read
 * preferences directly and need no instance.
 */
#include "MarketingSDK/Core/Utilities/TimeManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"

namespace marketing {

namespace {

constexpr const char* kLeaveTimeKey = "GameLeaveTime";
constexpr const char* kFirstOpenKey = "TimeManager_FirstOpenUnixSeconds";
// The leave time is stored as ticks, with the top two bits saying that it is a local time.
constexpr std::int64_t kLocalKindBits = INT64_MIN;
// The low 62 bits, enough for the last tick of the year 9999: about 3.16e18 against 4.61e18.
constexpr std::int64_t kTickBits = INT64_MAX >> 1;

}  // namespace

void TimeManager::Create() {
    if (!Instance) engine::Node::Create("TimeManager").Add<TimeManager>();
}

void TimeManager::Activate() {
    if (Instance) Instance->_isActivated = true;
}

bool TimeManager::IsActivated() { return Instance && Instance->_isActivated; }

std::int64_t TimeManager::FirstOpenTimeUnixSeconds() {
    if (const auto stored = engine::ParseInteger(engine::Prefs().GetString(kFirstOpenKey))) return *stored;
    const std::int64_t now = UnixSecondsNow();
    engine::Prefs().SetString(kFirstOpenKey, std::to_string(now));
    return now;
}

LocalTime TimeManager::GetGameLastLeaveTime() {
    const auto stored = engine::ParseInteger(engine::Prefs().GetString(kLeaveTimeKey));
    // The mask drops the kind bits; a missing or out-of-range number leads to the current time.
    const auto ticks = stored ? FromStoredTicks(*stored & kTickBits) : std::nullopt;
    return ticks ? LocalTime(*ticks) : LocalNow();
}

std::int64_t TimeManager::GetOfflinePassedSeconds() {
    // An app left 90 seconds ago gives -90, negated to 90.
    return -GetSecondsFromCurrentTimeToGivenTime(GetGameLastLeaveTime());
}

std::int64_t TimeManager::GetSecondsFromCurrentTimeToGivenTime(LocalTime target) {
    // Truncates toward zero: 1.9 seconds ahead gives 1, and 1.9 seconds past gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(target - LocalNow()).count();
}

LocalTime TimeManager::ChangeTime(LocalTime time, int hours, int minutes, int seconds) {
    return std::chrono::floor<std::chrono::days>(time) + std::chrono::seconds((hours * 60 + minutes) * 60 + seconds);
}

void TimeManager::OnCreate() {
    // A second instance removes its own node and leaves the first in place.
    if (Instance) return node().Destroy();
    Instance = this;
    node().KeepAcrossScenes();
    FirstOpenTimeUnixSeconds();
}

void TimeManager::OnPause(bool paused) {
    if (!paused || !_isActivated) return;
    const std::int64_t serial = ToStoredTicks(LocalNow().time_since_epoch()) | kLocalKindBits;
    engine::Prefs().SetString(kLeaveTimeKey, std::to_string(serial));
}

}  // namespace marketing
