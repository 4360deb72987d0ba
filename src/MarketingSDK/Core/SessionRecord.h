#pragma once

#include "MarketingSDK/Core/Utilities/DateTime.h"

namespace marketing {

/// What the SDK remembers of earlier runs.
struct SessionRecord {
    /// Stores the time of the first session. False when that has been done before.
    static bool RecordFirstSession();
    /// As the number yyMMddHHmm, in UTC; 0 when it is not known.
    static std::int64_t FirstSessionTime();
    /// Now, when it is not known.
    static UtcTime FirstSessionDateTime();

    /// The last experiment that was reported to analytics.
    static std::string LastExperimentID();
    static void SetLastExperimentID(const std::string& id);
};

}  // namespace marketing
