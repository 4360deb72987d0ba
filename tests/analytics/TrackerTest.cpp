/*
 * Checks how the tracker's background loop stops: while it waits between passes, while a request
 * hangs, and before an event is cached. Each test gives AmazonEventTracker its own send function
 * in place of the network and then looks at which files the cache still holds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/client/EventTracker.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

using namespace std::chrono_literals;

class TrackerTest : public testing::Test {
protected:
    test::TestApp app;
    // Members are destroyed in reverse order, so the manager goes before the cache it refers to,
    // and the cache before the app that owns the folder.
    FileSystemEventCacher cache{app.data.Path() / "events", "JMa0988L7XGBnnq8C"};
    EventCacherManager manager{cache};
    std::atomic<int> requests = 0;

    // Polls every millisecond for up to five seconds, since the loop runs on another thread.
    bool WaitFor(const std::function<bool()>& condition) {
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    static std::chrono::steady_clock::duration TimeToStop(AmazonEventTracker& tracker) {
        const auto before = std::chrono::steady_clock::now();
        tracker.StopTracking();
        return std::chrono::steady_clock::now() - before;
    }
};

TEST_F(TrackerTest, QuitEndsTheLoopInTheMiddleOfItsWait) {
    cache.CacheEvent({{"event_uuid", "1"}});
    AmazonEventTracker tracker(
        manager,
        [&](const std::vector<Json>&, std::stop_token) {
            ++requests;
            // The outer optional says that the request was answered, the empty inner one that no
            // record failed.
            return std::make_optional(std::optional<std::vector<int>>());  // every record taken
        },
        60'000);
    ASSERT_TRUE(WaitFor([&] { return cache.CachedFiles().empty(); }));  // the first pass sent it
    EXPECT_LT(TimeToStop(tracker), 1s);
    EXPECT_EQ(requests, 1);
}

TEST_F(TrackerTest, QuitEndsARequestThatNeverAnswersAndKeepsItsFile) {
    cache.CacheEvent({{"event_uuid", "1"}});
    cache.CacheEvent({{"event_uuid", "2"}});
    // Stands for a request that hangs until the stop aborts it, and then counts as failed as a whole.
    AmazonEventTracker tracker(
        manager,
        [&](const std::vector<Json>&, std::stop_token stop) {
            ++requests;
            std::mutex mutex;
            // The _any variant is needed because its wait takes a stop token. The condition is
            // never true, so only the stop ends the wait.
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait(lock, stop, [] { return false; });
            // This lists a single record as failed, yet both events must stay: an answer that
            // comes after the stop does not count.
            return std::optional<std::optional<std::vector<int>>>(std::vector<int>{1});
        },
        100);
    // Stopping before the request has begun would test only the wait.
    ASSERT_TRUE(WaitFor([&] { return requests == 1; }));
    EXPECT_LT(TimeToStop(tracker), 1s);
    const auto kept = cache.GetEvents();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Events.size(), 2u);  // nothing of it is known to have arrived
}

TEST_F(TrackerTest, AfterTheStopNoPassStarts) {
    AmazonEventTracker tracker(
        manager,
        [&](const std::vector<Json>&, std::stop_token) { return std::optional<std::optional<std::vector<int>>>(); },
        100);
    tracker.StopTracking();
    cache.CacheEvent({{"event_uuid", "1"}});
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(cache.CachedFiles().size(), 1u);
}

}  // namespace
}  // namespace pulsegram
