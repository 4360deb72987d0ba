/*
 * Supplies the memory for coroutine frames, builds the waits that a routine can await, and links a
 * nested routine to the one awaiting it. Awaiting a Wait hands the waiting coroutine to the app's
 * Scheduler; awaiting a Routine enters its body at once and comes back through the caller kept in
 * its promise. A Task reaches the scheduler's state through a weak pointer and a generation, so it
 * may outlast the routine.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

/// Freed frames by size, in steps of kFrameStep bytes up to kLargestPooled; larger ones go to the heap. Each freed
/// frame holds the link to the next one of its size.
class FramePool {
public:
    ~FramePool() {
        for (Free* frames : free_) {
            while (frames) ::operator delete(std::exchange(frames, frames->next));
        }
    }

    void* Take(std::size_t size) {
        const std::size_t kind = Kind(size);
        if (kind >= free_.size()) return ::operator new(size);
        // Allocates the whole step rather than the size asked for, so that a later frame of the
        // same kind fits in the block once it is given back.
        if (!free_[kind]) return ::operator new((kind + 1) * kFrameStep);
        return std::exchange(free_[kind], free_[kind]->next);
    }

    void Give(void* frame, std::size_t size) {
        const std::size_t kind = Kind(size);
        if (kind >= free_.size()) return ::operator delete(frame);
        free_[kind] = new (frame) Free{free_[kind]};
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kFrameStep = 64, kLargestPooled = 4096;
    static std::size_t Kind(std::size_t size) {
        // Rounds up to whole steps and counts from zero: 1 to 64 bytes give 0, 65 give 1, 4096
        // give 63, and 4097 give 64, which is past the end of free_ and so means the heap.
        return (std::max(size, std::size_t{1}) + kFrameStep - 1) / kFrameStep - 1;
    }

    std::array<Free*, kLargestPooled / kFrameStep> free_{};
};

FramePool& Frames() {
    // Each thread has a pool of its own, so the lists need no lock.
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }

void Wait::await_suspend(std::coroutine_handle<> routine) { Shared<Scheduler>().Suspend(routine, *this); }

Wait Seconds(float seconds, Clock clock) { return {.clock = clock, .seconds = seconds}; }
Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }
Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.moment = Wait::Moment::EndOfFrame}; }
Wait NextPhysicsStep() { return {.moment = Wait::Moment::PhysicsStep}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Routine::~Routine() {
    if (body_) body_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    body_.promise().caller = caller;
    // Returning the handle passes control straight into the nested body; when that ends,
    // ReturnToCaller resumes the caller stored above.
    return body_;
}

void Routine::await_resume() const {
    // An exception of the nested routine goes on in the one that awaited it. For the outermost
    // routine the scheduler makes this call itself.
    if (body_.promise().error) std::rethrow_exception(body_.promise().error);
}

std::shared_ptr<RoutineState> Task::Held() const {
    auto state = state_.lock();
    // Sweep raises the generation before a state is reused: a task made at generation 0 no longer
    // matches once the state serves its second routine, at 1.
    return state && state->generation == generation_ ? state : nullptr;
}

bool Task::IsRunning() const {
    const auto state = Held();
    return state && state->IsAlive();
}

void Task::Stop() {
    if (const auto state = Held()) state->End();
}

}  // namespace engine
