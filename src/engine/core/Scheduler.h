#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Handle owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> next;  // the innermost routine, which is the one that waits
    const Wait* wait = nullptr;    // lives in that routine
    double wakeTime = 0;
    std::int64_t sleptInFrame = 0;
    std::uint64_t started = 0;     // the order of starting
    std::uint32_t generation = 0;  // how many routines this state has served before
    bool executing = false;
    bool asleep = false;  // waiting on a clock alone, in the scheduler's queue of sleepers

    bool IsAlive() const { return owner.Get() != nullptr; }
    void End();
};

/// Resumes the app's routines, in the order they were started. Those that only wait on a clock sleep in a queue by
/// their waking time, so that a frame costs as much as the routines that are due in it, however many sleep.
class Scheduler {
public:
    ~Scheduler();

    Task Start(Handle owner, Routine routine);
    void StopAll(Handle owner);
    /// Resumes, once each, those that wait for this moment and are due.
    void Run(Wait::Moment moment);
    /// Parks the routine that is executing.
    void Suspend(std::coroutine_handle<> routine, const Wait& wait);

private:
    using State = std::shared_ptr<RoutineState>;
    struct Sleeper {
        double wakeTime;
        std::uint64_t started;
        State state;
        bool operator>(const Sleeper& other) const {
            return wakeTime != other.wakeTime ? wakeTime > other.wakeTime : started > other.started;
        }
    };

    void Resume(RoutineState& state);
    /// Moves the sleepers that are due into the awake ones, keeping the order of starting.
    void Wake();
    /// Drops from the awake ones those that have gone to sleep, and keeps the states of ended ones for reuse.
    void Sweep();

    std::vector<State> awake_;           // in the order of starting
    std::vector<Sleeper> sleepers_[2];   // a heap for each clock, soonest first
    std::vector<State> woken_, merged_;  // kept for reuse
    std::vector<State> spare_;           // the states of ended routines
    std::uint64_t started_ = 0;
    RoutineState* executing_ = nullptr;
};

}  // namespace engine
