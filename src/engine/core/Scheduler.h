#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct RoutineState {
    Handle owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> next;  // the innermost routine, which is the one that waits
    const Wait* wait = nullptr;    // lives in that routine
    double wakeTime = 0;
    std::int64_t sleptInFrame = 0;
    bool executing = false;

    bool IsAlive() const { return owner.Get() != nullptr; }
    void End();
};

/// Resumes the app's routines, in the order they were started.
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
    void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineState* executing_ = nullptr;
};

}  // namespace engine
