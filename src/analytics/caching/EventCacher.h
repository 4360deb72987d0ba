#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "analytics/events/Schema.h"

namespace pulsegram {

/// One batch: the events of one cache file.
struct CachedData {
    std::filesystem::path FileInfo;
    std::vector<Json> Events;
};

class IEventCacher {
public:
    virtual ~IEventCacher() = default;

    /// Main thread. Throws when the event cannot be stored.
    virtual void CacheEvent(const Json& event) = 0;
    /// Flush thread: every pending file as a batch, oldest first.
    virtual std::vector<CachedData> GetEvents() = 0;
    /// Flush thread: deletes the batch's file, or keeps only `failedEvents` in it.
    virtual void OnTrackResult(bool success, const CachedData& data, const std::vector<Json>* failedEvents) = 0;
};

/// What the component and the trackers talk to the cache through.
class EventCacherManager {
public:
    explicit EventCacherManager(IEventCacher& cacher) : cacher_(cacher) {}

    void CacheEvent(const Json& event) { cacher_.CacheEvent(event); }
    std::vector<CachedData> GetEvents() { return cacher_.GetEvents(); }
    void OnTrackResult(bool success, const CachedData& data, const std::vector<Json>* failedEvents) {
        cacher_.OnTrackResult(success, data, failedEvents);
    }

private:
    IEventCacher& cacher_;
};

}  // namespace pulsegram
