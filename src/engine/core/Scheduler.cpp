#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

bool IsDue(const RoutineState& state) {
    constexpr double kRounding = 1e-5;  // frame times are floats, and their sum may fall just short
    const Wait& wait = *state.wait;
    if (wait.moment != Wait::Moment::Frame) return true;
    const FrameClock& time = Time();
    if (time.frame == state.sleptInFrame || time.Now(wait.clock) < state.wakeTime - kRounding) return false;
    return !wait.condition || wait.condition();
}

}  // namespace

void RoutineState::End() {
    owner = {};
    if (!executing) routine.reset();
}

Scheduler::~Scheduler() {
    for (std::size_t i = 0; i < routines_.size(); ++i) routines_[i]->End();
}

Task Scheduler::Start(Handle owner, Routine routine) {
    if (!owner.Get()) return {};
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->next = routine.body_;
    state->routine.emplace(std::move(routine));
    routines_.push_back(state);
    Resume(*state);
    return Task(state);
}

void Scheduler::StopAll(Handle owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner == owner) routines_[i]->End();
    }
}

void Scheduler::Run(Wait::Moment moment) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (!state.IsAlive()) {
            state.End();
        } else if (state.wait->moment == moment) {
            std::optional<bool> due;
            log::Guard([&] { due = IsDue(state); });
            if (!due) state.End();
            if (due == true && state.IsAlive()) Resume(state);
        }
    }
    std::erase_if(routines_, [](const auto& state) { return !state->routine; });
}

void Scheduler::Suspend(std::coroutine_handle<> routine, const Wait& wait) {
    executing_->next = routine;
    executing_->wait = &wait;
    executing_->wakeTime = Time().Now(wait.clock) + wait.seconds;
    executing_->sleptInFrame = Time().frame;
}

void Scheduler::Resume(RoutineState& state) {
    RoutineState* outer = std::exchange(executing_, &state);
    state.executing = true;
    state.next.resume();
    state.executing = false;
    executing_ = outer;

    const bool done = state.routine->body_.done();
    if (done) log::Guard([&] { state.routine->await_resume(); });
    if (done || !state.IsAlive()) state.End();
}

}  // namespace engine
