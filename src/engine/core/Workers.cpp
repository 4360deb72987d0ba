/*
 * Runs posted jobs on a fixed set of threads that share one queue, its mutex and a condition. Post
 * adds at the back and wakes one sleeper; Work takes from the front, so jobs start in the order
 * posted.
 */
#include "engine/core/Workers.h"

#include "engine/core/Services.h"

namespace engine {

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

Workers::~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
    threads_.clear();
}

void Workers::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so others can post and take jobs meanwhile.
        job();
    }
}

namespace {

struct AppWorkers {
    Workers workers{1};
};

}  // namespace

Workers& BackgroundWork() { return Shared<AppWorkers>().workers; }

}  // namespace engine
