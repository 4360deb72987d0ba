/*
 * Reads the device clock and converts between three forms of time: ticks from 1970, stored ticks
 * from the year 1, and calendar text or numbers. Local times carry their offset in the tick count
 * itself, so the calendar step applies none.
 */
#include "MarketingSDK/Core/Utilities/DateTime.h"

#include <fmt/chrono.h>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace marketing {

namespace {

constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
constexpr std::int64_t kLastTickOf9999 = 3'155'378'975'999'999'999;

std::tm CalendarOf(Ticks sinceEpoch) {
    return fmt::gmtime(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
}

}  // namespace

UtcTime UtcNow() { return std::chrono::floor<Ticks>(engine::Time().wallClock()); }

LocalTime LocalNow() {
    return LocalTime(UtcNow().time_since_epoch() + std::chrono::minutes(engine::Device().utcOffsetMinutes));
}

std::int64_t UnixSecondsNow() { return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count(); }

std::int64_t ToStoredTicks(Ticks sinceEpoch) { return sinceEpoch.count() + kTicksBefore1970; }

std::optional<Ticks> FromStoredTicks(std::int64_t ticks) {
    // Checked before the subtraction, which then cannot overflow; 0 gives -621355968000000000, the
    // start of the year 1.
    if (ticks < 0 || ticks > kLastTickOf9999) return std::nullopt;
    return Ticks(ticks - kTicksBefore1970);
}

std::string DateTimeText(LocalTime time) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", CalendarOf(time.time_since_epoch()));
}

std::int64_t ToMinuteStamp(UtcTime time) {
    // 2024-03-09 07:05 gives 2403090705, which does not fit a signed 32-bit number.
    return std::stoll(fmt::format("{:%y%m%d%H%M}", CalendarOf(time.time_since_epoch())));
}

}  // namespace marketing
