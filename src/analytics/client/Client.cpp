/*
 * Sets the client up in steps that each depend on the one before: fetch the configuration, race
 * its regions, then build the Events uploader for the winner. These are coroutines, so each wait
 * yields rather than blocks. If a step leaves its result unset, Initialize stops and _initialized
 * stays false, which makes both send methods return without touching the uploader. Once it is true
 * they only pass events on.
 */
#include "analytics/client/Client.h"

#include <algorithm>

#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Random.h"

namespace pulsegram {

std::string Client::PingParameter() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string parameter;
    for (int i = 0; i < 8; ++i) parameter += kAlphabet[engine::Random().Int(0, static_cast<int>(kAlphabet.size()))];
    return parameter;
}

// The upper limit doubles with each attempt, and the wait is drawn from its last tenth: k = 0
// gives about 90 to 100 ms, k = 3 about 720 to 800. The limit of 25600 is first reached at k = 8.
int Client::RetryWaitMillis(int k) {
    const int cap = std::min(kMaxWaitMillis, TRY_DELAY_MILLIS << k);
    return engine::Random().Int(cap * 9 / 10, cap);
}

engine::Routine Client::Initialize(Environment environment) {
    const std::string url = environment == Environment::Production ? addresses.configUrl : addresses.devConfigUrl;
    if (url.empty()) co_return;  // as shipped: nobody is contacted, and the events wait in the cache
    co_await FetchAnalyticsConfig(url);
    if (!_analyticsConfig) {
        PulsegramLogs::Warning("Couldn't fetch AnalyticsConfig", "Client");
        co_return;
    }
    co_await FindBestRegion();
    if (!_region) {
        PulsegramLogs::Warning("Couldn't fetch AnalyticsConfig", "Client");
        co_return;
    }
    PulsegramLogs::Info(
        "region : " + _region->region + "\ncloudPing : " + _region->cloudPing + "\npoolId : " + _region->poolId,
        "Client");
    _events = std::make_shared<Events>(*_region, Endpoints::For(*_region, addresses.identityUrl, addresses.streamUrl),
                                       engine::Http().transport);
    // Set last, because the send methods use _events as soon as this is true.
    _initialized = true;
}

// The address is taken by value so that it lives in the coroutine's own frame across the waits.
engine::Routine Client::FetchAnalyticsConfig(std::string url) {
    // A failed connection, an error status and a body that Parse rejects all lead to another
    // attempt. The wait also follows the last of the 8, and the waits add up to at most 25.5
    // seconds.
    for (int k = 0; !_analyticsConfig && k < MAX_TRY_COUNT; ++k) {
        engine::HttpCall call = engine::Http().Send({.url = url, .timeoutSeconds = kConfigTimeoutSeconds});
        co_await engine::Until([&] { return call.IsDone(); });
        const engine::HttpResponse& response = call.Response();
        if (response.result == engine::HttpResponse::Result::ConnectionError) {
            PulsegramLogs::Warning("GetAnalyticsConfigAsync failed -> message : " + response.error + "\nstack trace : ",
                                   "GetAnalyticsConfigAsync");
        } else if (response.Succeeded()) {
            _analyticsConfig = AnalyticsConfig::Parse(response.body);
        }
        if (!_analyticsConfig) co_await engine::RealSeconds(RetryWaitMillis(k) / 1000.f);
    }
}

// The first region to answer wins, whatever the status of its answer; a region that does not answer never holds up
// the others. When none answers, the first listed is taken.
engine::Routine Client::FindBestRegion() {
    const std::vector<pulsegram::Region>& regions = _analyticsConfig->regions;
    if (regions.empty()) co_return;
    const std::string parameter = PingParameter();
    std::vector<engine::HttpCall> pings;
    for (const pulsegram::Region& region : regions) {
        // The ping at an index belongs to the region at the same index; the winner's lookup below
        // relies on that order.
        pings.push_back(engine::Http().Send(
            {.url = "http://" + region.cloudPing + "/ping?m=" + parameter, .timeoutSeconds = kPingTimeoutSeconds}));
    }
    const auto answered = [](const engine::HttpCall& call) {
        return call.IsDone() && call.Response().result != engine::HttpResponse::Result::ConnectionError &&
               call.Response().result != engine::HttpResponse::Result::Canceled;
    };
    // The second condition ends the wait when every ping has failed. If several have answered by
    // the same check, the one listed first wins.
    co_await engine::Until([&] {
        return std::ranges::any_of(pings, answered) ||
               std::ranges::all_of(pings, [](const engine::HttpCall& call) { return call.IsDone(); });
    });
    const auto winner = std::ranges::find_if(pings, answered);
    if (winner == pings.end()) {
        PulsegramLogs::Warning(
            "PingRegionsAsync failed -> message : " + pings.front().Response().error + "\nstack trace : ",
            "PingRegionsAsync");
        _region = regions.front();
    } else {
        _region = regions[static_cast<std::size_t>(winner - pings.begin())];
    }
    _analyticsConfig->bestRegion = _region->region;
    // The pings still under way are cancelled as `pings` goes.
}

std::optional<std::optional<std::vector<int>>> Client::SendBatchedEvents(const std::vector<Json>& events,
                                                                         std::stop_token stop) {
    if (!_initialized) return std::nullopt;
    return _events->PutRecords(events, std::move(stop));
}

bool Client::SendEvent(const Json& event, std::stop_token stop) {
    return _initialized && _events->PutRecord(event, std::move(stop));
}

}  // namespace pulsegram
