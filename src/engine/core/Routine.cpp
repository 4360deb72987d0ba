#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"

namespace engine {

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
    return body_;
}

void Routine::await_resume() const {
    if (body_.promise().error) std::rethrow_exception(body_.promise().error);
}

bool Task::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

void Task::Stop() {
    if (const auto state = state_.lock()) state->End();
}

}  // namespace engine
