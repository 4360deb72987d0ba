/*
 * Keeps the first session's time and the last reported experiment in the engine's preferences.
 * RecordFirstSession writes the time once, in two forms, and each form has its own reader with its
 * own fallback.
 */
#include "MarketingSDK/Core/SessionRecord.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

constexpr const char* kFirstSessionFlagKey = "MarketingSDK_AnalyticsFirstSessionFlag";
constexpr const char* kFirstSessionTimeKey = "MarketingSDK_FirstSessionTime";
constexpr const char* kFirstSessionDateTimeKey = "MarketingSDK_FirstSessionDateTime";
constexpr const char* kLastExperimentKey = "MarketingSDK_LastExperimentID";

}  // namespace

bool SessionRecord::RecordFirstSession() {
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(kFirstSessionFlagKey) > 0) return false;
    // A single clock reading feeds both forms, so they cannot fall on different sides of a minute.
    const UtcTime now = UtcNow();
    prefs.SetInt(kFirstSessionFlagKey, 1);
    // As text the stamp has no 32-bit limit, which a value such as 2503141530 would exceed.
    prefs.SetString(kFirstSessionTimeKey, std::to_string(ToMinuteStamp(now)));
    prefs.SetString(kFirstSessionDateTimeKey, std::to_string(ToStoredTicks(now.time_since_epoch())));
    return true;
}

std::int64_t SessionRecord::FirstSessionTime() {
    return engine::ParseInteger(engine::Prefs().GetString(kFirstSessionTimeKey)).value_or(0);
}

UtcTime SessionRecord::FirstSessionDateTime() {
    const auto stored = engine::ParseInteger(engine::Prefs().GetString(kFirstSessionDateTimeKey));
    // Text that is no number and a number that does not convert both end in UtcNow(), so the
    // result then changes from call to call.
    const auto ticks = stored ? FromStoredTicks(*stored) : std::nullopt;
    return ticks ? UtcTime(*ticks) : UtcNow();
}

std::string SessionRecord::LastExperimentID() { return engine::Prefs().GetString(kLastExperimentKey); }
void SessionRecord::SetLastExperimentID(const std::string& id) { engine::Prefs().SetString(kLastExperimentKey, id); }

}  // namespace marketing
