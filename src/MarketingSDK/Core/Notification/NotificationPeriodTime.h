#pragma once

#include "MarketingSDK/Core/Utilities/DateTime.h"
#include "engine/core/Type.h"

namespace marketing {

/// The quiet hours, in local time. An hour that cannot be read makes both checks answer false.
struct NotificationPeriodTime {
    std::string endHour = "0100";    // "HHmm": notifications stop
    std::string startHour = "0800";  // "HHmm": they may start again
    float addMaxHours = 2;           // of random delay after that
    int maxQueueCount = 3;           // most delayed notifications to keep

    static void Describe(engine::Fields<NotificationPeriodTime>& f);

    std::chrono::seconds GetAddRandomMinutes() const;
    /// `remainingTime` is the time from the delivery until notifications may start again.
    bool IsInsideRestrictTime(LocalTime deliveryTime, Ticks& remainingTime) const;
    bool IsInsideAddMaxHours() const;
};

}  // namespace marketing
