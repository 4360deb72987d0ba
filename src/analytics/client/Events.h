#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analytics/client/AnalyticsConfig.h"
#include "analytics/events/Schema.h"
#include "engine/platform/Http.h"

namespace pulsegram {

/// Where the two services of a region answer. An empty address is the cloud's own for the region.
struct Endpoints {
    std::string identityUrl;
    std::string streamUrl;

    static Endpoints For(const Region& region, const std::string& identityUrl, const std::string& streamUrl);
};

/// Sends batches to the region's data stream with temporary credentials of its identity pool, renewed before they
/// expire. Used by the flush thread only, once made.
class Events {
public:
    static constexpr int kMaxRetries = 3;
    static constexpr auto kRenewalMargin = std::chrono::seconds(60);
    static constexpr float kRequestTimeoutSeconds = 30;

    Events(Region region, Endpoints endpoints, engine::HttpTransport transport);

    /// The positions of the rejected records, ascending; none when every record was taken. A request that fails
    /// as a whole rejects them all.
    std::optional<std::vector<int>> PutRecords(const std::vector<Json>& events, std::stop_token stop);
    bool PutRecord(const Json& event, std::stop_token stop);

private:
    struct Credentials {
        std::string accessKeyId, secretKey, sessionToken;
        std::chrono::system_clock::time_point expiration;
    };

    /// Throws std::runtime_error with the service's reason.
    Json CallStream(const std::string& target, const Json& body, std::stop_token stop);
    Json CallIdentity(const std::string& target, const Json& body, std::stop_token stop);
    const Credentials& ValidCredentials(std::stop_token stop);

    const Region region_;
    const Endpoints endpoints_;
    const engine::HttpTransport transport_;
    std::string identityId_;
    std::optional<Credentials> credentials_;
};

}  // namespace pulsegram
