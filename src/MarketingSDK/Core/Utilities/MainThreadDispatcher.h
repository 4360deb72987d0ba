#pragma once

#include <deque>
#include <future>
#include <mutex>

#include "engine/scene/Component.h"

namespace marketing {

/// Runs work on the main thread, in the next frame. Any thread may queue it, through a pointer taken on the main one.
class MainThreadDispatcher : public engine::Component {
public:
    static inline engine::Ref<MainThreadDispatcher> Instance;

    static bool IsAlive() { return static_cast<bool>(Instance); }

    void Enqueue(std::function<void()> action);
    void Enqueue(engine::Routine routine);
    /// The future takes the action's exception.
    std::future<void> EnqueueAsync(std::function<void()> action);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::mutex _lock;
    std::deque<std::function<void()>> _executionQueue;
};

}  // namespace marketing
