#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "analytics/caching/EventCacher.h"

namespace pulsegram {

class IEventTracker {
public:
    virtual ~IEventTracker() = default;
    virtual void SetEventCacher(EventCacherManager* manager) = 0;
    virtual void StopTracking() = 0;
};

/// In place until the configuration is applied: nothing is sent.
class DummyEventTracker : public IEventTracker {
public:
    void SetEventCacher(EventCacherManager*) override {}
    void StopTracking() override {}
};

/// None: not sent, leave the batch. Otherwise the rejected positions, none when all were taken.
using BatchSender =
    std::function<std::optional<std::optional<std::vector<int>>>(const std::vector<Json>&, std::stop_token)>;

/// Sends every cache file, one request each and one after the other, every `waitMs`, on a thread of its own.
/// Stopping ends a wait or a request under way at once.
class AmazonEventTracker : public IEventTracker {
public:
    AmazonEventTracker(EventCacherManager& manager, BatchSender send, int waitMs = 2000);
    ~AmazonEventTracker() override;

    void SetEventCacher(EventCacherManager* manager) override { _eventCacherManager = manager; }
    /// Returns once the loop has ended.
    void StopTracking() override;

private:
    void StartFlushing(std::stop_token stop);
    void RetrieveAndSendEvents(std::stop_token stop);
    void SendAndDeleteFile(const CachedData& batch, std::stop_token stop);

    EventCacherManager* _eventCacherManager;
    const BatchSender _send;
    const int _senderWaitIntervalMS;
    std::jthread _flushing;
};

/// Holds the active tracker, and stops the one before.
class EventTrackerManager {
public:
    explicit EventTrackerManager(std::unique_ptr<IEventTracker> tracker) : _tracker(std::move(tracker)) {}

    void SetTracker(std::unique_ptr<IEventTracker> tracker) {
        if (_tracker) _tracker->StopTracking();
        _tracker = std::move(tracker);
    }
    void StopTracking() {
        if (_tracker) _tracker->StopTracking();
    }
    void Clear() { _tracker.reset(); }

private:
    std::unique_ptr<IEventTracker> _tracker;
};

}  // namespace pulsegram
