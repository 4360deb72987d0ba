/*
 * Reads the configuration document field by field, so that one missing or mistyped field falls
 * back to a default and does not reject the rest. Parse gives none only when the body is not a
 * JSON object; it drops regions with unusable names and bounds the numbers, and GetRegion looks
 * among those kept.
 */
#include "analytics/client/AnalyticsConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Source.h"

namespace pulsegram {

namespace {

std::string TextOf(const engine::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int NumberOf(const engine::Json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return fallback;
    const double value = found->get<double>();
    // Clamped before the cast, because converting a double outside int's range is undefined. A
    // fraction is cut: 2.9 gives 2.
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

}  // namespace

// The name becomes part of host names, where a dot or slash would change the host. "us-east-1"
// passes; "US-East" and an empty name do not.
bool AnalyticsConfig::IsValidRegionName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::optional<AnalyticsConfig> AnalyticsConfig::Parse(const std::string& body) {
    const std::optional<engine::Json> parsed = engine::ParseJson(body);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const engine::Json& document = *parsed;
    AnalyticsConfig config;
    config.status = TextOf(document, "status");
    config.defaultRegion = TextOf(document, "defaultRegion");
    config.bestRegion = TextOf(document, "bestRegion");
    config.requestIp = TextOf(document, "requestIp");
    if (const auto regions = document.find("regions"); regions != document.end() && regions->is_array()) {
        for (const engine::Json& entry : *regions) {
            if (!entry.is_object()) continue;
            Region region{TextOf(entry, "cloudPing"), TextOf(entry, "region"), TextOf(entry, "poolId"),
                          TextOf(entry, "streamName")};
            if (!IsValidRegionName(region.region)) {
                PulsegramLogs::Warning("Skipping a region whose name is not a region name", "Client");
                continue;
            }
            config.regions.push_back(std::move(region));
        }
    }
    if (const auto block = document.find("config"); block != document.end() && block->is_object()) {
        config.config.sessionIdleTimeout = NumberOf(*block, "sessionIdleTimeout", 60);
        // A cache file holds one event more than this, so 1000 becomes 499 and the largest batch
        // is 500. Likewise a timeout of 5 is raised to 100.
        config.config.batchSize = std::clamp(NumberOf(*block, "batchSize", 10), 1, kLargestBatch);
        config.config.batchTimeoutMs = std::max(NumberOf(*block, "batchTimeoutMs", 2000), kShortestFlushWaitMs);
    }
    return config;
}

Region AnalyticsConfig::GetRegion(const std::string& name) const {
    const auto found = std::ranges::find(regions, name, &Region::region);
    return found != regions.end() ? *found : Region{};
}

}  // namespace pulsegram
