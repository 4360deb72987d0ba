#include "MarketingSDK/Core/Utilities/MainThreadDispatcher.h"

#include "engine/scene/Node.h"

namespace marketing {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(_lock);
    _executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    Enqueue([this, held = std::make_shared<engine::Routine>(std::move(routine))] { Run(std::move(*held)); });
}

std::future<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> completion = task->get_future();
    Enqueue([task] { (*task)(); });
    return completion;
}

void MainThreadDispatcher::OnCreate() {
    if (Instance) return;
    Instance = this;
    node().KeepAcrossScenes();
}

// An action runs outside the lock, so it may queue another. That one waits a frame, or the frame might never end.
void MainThreadDispatcher::OnUpdate() {
    std::unique_lock lock(_lock);
    for (std::size_t due = _executionQueue.size(); due > 0; --due) {
        const std::function<void()> action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace marketing
