#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads for long work that no frame should wait on, such as painting a large picture. A job must own or
/// share everything it reads, and tell its result through something it shares: it may outlive whoever posted it.
class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the jobs being done; the ones not started are dropped.
    ~Workers();

    void Post(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

/// The app's workers: one thread, since a large painting already paints in bands on several cores, and a second
/// painting at the same time would only add its pixels to the peak of memory.
Workers& BackgroundWork();

}  // namespace engine
