/*
 * Runs the flush loop on its own thread: take every batch from the cache, send each through _send,
 * report the outcome, then wait. The stop token is passed all the way to the sender, so
 * StopTracking can cut short a wait or a send and then join. A standard exception ends only the
 * current pass.
 */
#include "analytics/client/EventTracker.h"

#include "analytics/core/PulsegramLogs.h"

namespace pulsegram {

AmazonEventTracker::AmazonEventTracker(EventCacherManager& manager, BatchSender send, int waitMs)
    : _eventCacherManager(&manager), _send(std::move(send)), _senderWaitIntervalMS(waitMs) {
    // Started in the body, once all members are set, since the thread uses them at once.
    _flushing = std::jthread([this](std::stop_token stop) { StartFlushing(stop); });
}

AmazonEventTracker::~AmazonEventTracker() { StopTracking(); }

void AmazonEventTracker::StopTracking() {
    _flushing.request_stop();
    if (_flushing.joinable()) _flushing.join();
}

void AmazonEventTracker::StartFlushing(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
        RetrieveAndSendEvents(stop);
        std::unique_lock lock(mutex);
        // The predicate is never true, so only the timeout or a stop ends the wait.
        wake.wait_for(lock, stop, std::chrono::milliseconds(_senderWaitIntervalMS), [] { return false; });
    }
}

void AmazonEventTracker::RetrieveAndSendEvents(std::stop_token stop) {
    PulsegramLogs::Info("Retrieve events", "AmazonEventTracker");
    try {
        for (const CachedData& batch : _eventCacherManager->GetEvents()) {
            if (stop.stop_requested()) return;
            SendAndDeleteFile(batch, stop);
        }
    } catch (const std::exception&) {
        PulsegramLogs::Warning("Error when retrieving events", "AmazonEventTracker");
    }
}

void AmazonEventTracker::SendAndDeleteFile(const CachedData& batch, std::stop_token stop) {
    // No line of the file could be read. False without a list makes the cache delete it; otherwise
    // it would come back in every pass.
    if (batch.Events.empty()) {
        PulsegramLogs::Info("Sending events failed", "AmazonEventTracker");
        return _eventCacherManager->OnTrackResult(false, batch, nullptr);
    }
    PulsegramLogs::Info("Sending events", "AmazonEventTracker");
    const auto result = _send(batch.Events, stop);
    if (!result) return;  // the client is not ready: the file stays for a later pass
    if (!*result) return _eventCacherManager->OnTrackResult(true, batch, nullptr);
    // A pass that a stop cut short keeps the whole file: nothing of it is known to have arrived.
    if (stop.stop_requested()) return;
    std::vector<Json> failed;
    // With {1} rejected out of three events, the file is rewritten with the second alone.
    for (const int index : **result) {
        if (index >= 0 && static_cast<std::size_t>(index) < batch.Events.size()) failed.push_back(batch.Events[index]);
    }
    _eventCacherManager->OnTrackResult(false, batch, &failed);
}

}  // namespace pulsegram
