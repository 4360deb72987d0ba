/*
 * Turns the "HHmm" settings into moments on a given day and tests times against them. The quiet
 * hours may lie within one day or cross midnight, and both ends count as inside.
 */
#include "MarketingSDK/Core/Notification/NotificationPeriodTime.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace marketing {

namespace {

// Answers that day's midnight plus the time: "0830" becomes 830, then 8 and 30, so 510 minutes.
// The digit check comes first because std::stoi throws on text without a number. "2400" and "0860"
// are refused.
std::optional<LocalTime> AtHour(LocalTime day, const std::string& hhmm) {
    if (hhmm.size() != 4 || hhmm.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int hours = std::stoi(hhmm) / 100, minutes = std::stoi(hhmm) % 100;
    if (hours > 23 || minutes > 59) return std::nullopt;
    return std::chrono::floor<std::chrono::days>(day) + std::chrono::minutes(hours * 60 + minutes);
}

}  // namespace

void NotificationPeriodTime::Describe(engine::Fields<NotificationPeriodTime>& f) {
    f("endHour", &NotificationPeriodTime::endHour);
    f("startHour", &NotificationPeriodTime::startHour);
    f("addMaxHours", &NotificationPeriodTime::addMaxHours);
    f("maxQueueCount", &NotificationPeriodTime::maxQueueCount);
}

std::chrono::seconds NotificationPeriodTime::GetAddRandomMinutes() const {
    // The result is in seconds, despite the name: 2 hours gives a range of 0 to 7200.
    return std::chrono::seconds(engine::Random().Int(0, engine::ToInt(addMaxHours * 3600)));
}

bool NotificationPeriodTime::IsInsideRestrictTime(LocalTime deliveryTime, Ticks& remainingTime) const {
    remainingTime = {};
    std::optional<LocalTime> end = AtHour(deliveryTime, endHour), start = AtHour(deliveryTime, startHour);
    if (!end || !start) return false;
    // Take end 2200 and start 0700. A delivery at 06:00 moves the end back to yesterday, leaving 1
    // hour; one at 23:30 moves the start to tomorrow, leaving 7.5 hours. At noon the start also
    // moves, but 22:00 is still ahead, so the answer is false.
    if (*end > *start) {  // the quiet hours cross midnight: last night's, or else tonight's
        if (deliveryTime <= *start) {
            *end -= std::chrono::days(1);
        } else {
            *start += std::chrono::days(1);
        }
    }
    // Set even when the answer is false, so read it only after true: with 0100 and 0800, a
    // delivery at 10:00 leaves -2 hours.
    remainingTime = *start - deliveryTime;
    return *end <= deliveryTime && deliveryTime <= *start;
}

bool NotificationPeriodTime::IsInsideAddMaxHours() const {
    const LocalTime now = LocalNow();
    const std::optional<LocalTime> start = AtHour(now, startHour);
    // With the defaults this holds from 08:00 to 10:00, both included.
    return start && *start <= now && now - *start <= std::chrono::duration<double>(addMaxHours * 3600);
}

}  // namespace marketing
