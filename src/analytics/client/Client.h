#pragma once

#include <memory>
#include <optional>
#include <stop_token>

#include "analytics/client/AnalyticsConfig.h"
#include "analytics/client/Events.h"
#include "engine/core/Routine.h"

namespace pulsegram {

enum class Environment { Development, Production };

/// Where the configuration and the two services are; from the settings.
struct ClientAddresses {
    std::string configUrl, devConfigUrl;  // empty: no request
    std::string identityUrl, streamUrl;   // empty: the cloud's own for the region
};

/// Fetches the configuration, races the regions and builds the uploader, once a run, on the main thread without
/// blocking it. The flush thread reads it only after `Initialize` has finished.
class Client {
public:
    static constexpr int TRY_DELAY_MILLIS = 100;
    static constexpr int MAX_TRY_COUNT = 8;
    static constexpr int kMaxWaitMillis = 25600;
    static constexpr float kPingTimeoutSeconds = 1;
    static constexpr float kConfigTimeoutSeconds = 30;

    ClientAddresses addresses;

    /// Ends with Initialized() telling the outcome.
    engine::Routine Initialize(Environment environment);

    bool Initialized() const { return _initialized; }
    const std::optional<pulsegram::AnalyticsConfig>& AnalyticsConfig() const { return _analyticsConfig; }
    const std::optional<pulsegram::Region>& Region() const { return _region; }

    /// None when the client is not initialised (the batch is left as it is); otherwise the rejected positions, or
    /// none of them. Flush thread.
    std::optional<std::optional<std::vector<int>>> SendBatchedEvents(const std::vector<Json>& events,
                                                                     std::stop_token stop);
    /// False when not initialised. Nothing calls it.
    bool SendEvent(const Json& event, std::stop_token stop);

    /// The ping parameter: 8 characters of letters and digits.
    static std::string PingParameter();
    /// The wait after the attempt `k` (from 0) failed, in milliseconds.
    static int RetryWaitMillis(int k);

private:
    engine::Routine FetchAnalyticsConfig(std::string url);
    engine::Routine FindBestRegion();

    bool _initialized = false;
    std::optional<pulsegram::AnalyticsConfig> _analyticsConfig;
    std::optional<pulsegram::Region> _region;
    std::shared_ptr<Events> _events;
};

}  // namespace pulsegram
