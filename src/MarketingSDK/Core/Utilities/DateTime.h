#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace marketing {

/// 100 nanoseconds, the unit of the stored dates.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

UtcTime UtcNow();
LocalTime LocalNow();
std::int64_t UnixSecondsNow();

/// Stored dates count ticks from the year 1, where the clocks count from 1970.
std::int64_t ToStoredTicks(Ticks sinceEpoch);
/// Empty outside the years 1 to 9999.
std::optional<Ticks> FromStoredTicks(std::int64_t ticks);

/// "MM/dd/yyyy HH:mm:ss".
std::string DateTimeText(LocalTime time);
/// The decimal number yyMMddHHmm.
std::int64_t ToMinuteStamp(UtcTime time);

}  // namespace marketing
