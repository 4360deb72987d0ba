#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pulsegram {

/// One candidate of the region race.
struct Region {
    std::string cloudPing;   // host, optionally with a port, that answers the ping
    std::string region;      // the cloud region's system name
    std::string poolId;      // identity pool for credentials in that region
    std::string streamName;  // the data stream that receives the events
};

struct ClientConfig {
    int sessionIdleTimeout = 60;  // seconds
    int batchSize = 10;           // events in a cache file before the next one (+ 1)
    int batchTimeoutMs = 2000;    // wait between flush passes
};

/// The configuration document. It comes from the network, so what becomes a size, a wait or part of an address is
/// held to what the client can use.
struct AnalyticsConfig {
    static constexpr int kLargestBatch = 499;  // a request takes 500 records
    static constexpr int kShortestFlushWaitMs = 100;

    std::string status;
    std::string defaultRegion;
    std::string bestRegion;
    std::vector<Region> regions;  // in the server's order
    std::string requestIp;        // the client's public address as the server saw it
    ClientConfig config;

    /// None for a body that is not such a document. Regions with a name that cannot be part of an address are left out.
    static std::optional<AnalyticsConfig> Parse(const std::string& body);
    static bool IsValidRegionName(const std::string& name);

    /// The first region of that name, else an empty one.
    Region GetRegion(const std::string& name) const;
};

}  // namespace pulsegram
