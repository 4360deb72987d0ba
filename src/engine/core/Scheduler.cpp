/*
 * Starts, parks, resumes and ends the routines that objects own. A new routine runs at once up to
 * its first wait; Suspend notes that wait in the state, and a later Run resumes it when its
 * moment, time and condition allow. Waits that a clock alone ends move to a heap and return
 * through Wake. Ending a routine leaves its state in the list, and Sweep takes it out afterwards,
 * so that Run can walk the list while routines end and start.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr double kRounding = 1e-5;  // frame times are floats, and their sum may fall just short

/// Empty if its condition failed.
std::optional<bool> IsDue(const RoutineState& state) {
    const Wait& wait = *state.wait;
    // Run has matched the moment already, so waits for the end of the frame or a physics step are
    // due without a look at the clock.
    if (wait.moment != Wait::Moment::Frame) return true;
    const FrameClock& time = Time();
    // A wait begun in this frame is not due in it, so even zero seconds last until the next one.
    // With a wake time of 1.5, a clock at 1.499995 already counts.
    if (time.frame == state.sleptInFrame || time.Now(wait.clock) < state.wakeTime - kRounding) return false;
    if (!wait.condition) return true;
    // Stays empty when the condition throws before it has answered, and Run then ends the routine.
    std::optional<bool> due;
    log::Guard([&] { due = wait.condition(); });
    return due;
}

/// A wait that only a clock ends, and not within this frame: it may sleep until its time.
bool Sleeps(const Wait& wait) {
    return wait.moment == Wait::Moment::Frame && !wait.condition && wait.seconds > kRounding;
}

}  // namespace

void RoutineState::End() {
    // Without an owner the state counts as dead at once. The frame of an executing coroutine must
    // not be destroyed under it, so in that case Resume calls End again after control has come
    // back.
    owner = {};
    if (!executing) routine.reset();
}

Scheduler::~Scheduler() {
    // Goes by index, as do the loops in StopAll: ending a routine destroys its locals, and a
    // destructor among them may start another routine and make the list grow.
    for (std::size_t i = 0; i < awake_.size(); ++i) awake_[i]->End();
    for (auto& sleepers : sleepers_) {
        for (std::size_t i = 0; i < sleepers.size(); ++i) sleepers[i].state->End();
    }
}

Task Scheduler::Start(Handle owner, Routine routine) {
    // A routine without a living owner is destroyed before its body has run at all, and the empty
    // task reads as not running.
    if (!owner.Get()) return {};
    State state;
    if (spare_.empty()) {
        state = std::make_shared<RoutineState>();
    } else {
        state = std::move(spare_.back());
        spare_.pop_back();
    }
    state->owner = owner;
    // Must be read before the move below, which empties body_. As the body starts suspended, the
    // first resume enters it from the top.
    state->next = routine.body_;
    state->routine.emplace(std::move(routine));
    state->started = started_++;
    // Listed before it runs, because a routine that it starts in turn gets a later number and has
    // to stand behind it.
    awake_.push_back(state);
    Resume(*state);
    return Task(state, state->generation);
}

void Scheduler::StopAll(Handle owner) {
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        if (awake_[i]->owner == owner) awake_[i]->End();
    }
    for (auto& sleepers : sleepers_) {
        for (std::size_t i = 0; i < sleepers.size(); ++i) {
            // A stopped sleeper keeps its place, so the heap stays in order. Its state is put
            // aside for reuse after its time has come and Wake has moved it.
            if (sleepers[i].state->owner == owner) sleepers[i].state->End();
        }
    }
}

void Scheduler::Wake() {
    woken_.clear();
    const FrameClock& time = Time();
    for (const Clock clock : {Clock::Game, Clock::Real}) {
        auto& sleepers = sleepers_[static_cast<int>(clock)];
        const double now = time.Now(clock) + kRounding;
        while (!sleepers.empty() && sleepers.front().wakeTime <= now) {
            // Moves the soonest sleeper to the back, from where it can be taken without disturbing
            // the heap.
            std::ranges::pop_heap(sleepers, std::greater<>());
            woken_.push_back(std::move(sleepers.back().state));
            woken_.back()->asleep = false;
            sleepers.pop_back();
        }
    }
    if (woken_.empty()) return;
    const auto byStart = [](const State& a, const State& b) { return a->started < b->started; };
    // The awake ones are in starting order already, so sorting the woken ones is enough for the
    // merge: awake 1 and 4 with woken 3 and 2 become 1, 2, 3, 4.
    std::ranges::sort(woken_, byStart);
    merged_.clear();
    std::ranges::merge(awake_, woken_, std::back_inserter(merged_), byStart);
    std::swap(awake_, merged_);
    merged_.clear();
    woken_.clear();
}

void Scheduler::Sweep() {
    std::size_t kept = 0;
    for (State& state : awake_) {
        // The queue of sleepers holds a pointer of its own, so the state lives on when this one is
        // dropped.
        if (state->asleep) continue;
        if (state->routine) {
            awake_[kept++] = std::move(state);
            continue;
        }
        // Handles to it read as ended from here on.
        ++state->generation;
        state->owner = {};
        state->next = {};
        state->wait = nullptr;
        state->executing = false;
        spare_.push_back(std::move(state));
    }
    awake_.resize(kept);
}

void Scheduler::Run(Wait::Moment moment) {
    if (moment == Wait::Moment::Frame) {
        // Has to come before Wake, which clears the asleep mark: a routine still listed from
        // before its sleep would then stand in the list twice.
        Sweep();  // those that went to sleep since the last run
        Wake();
    }
    // The count is taken once, so routines started during this run, which have already reached
    // their first wait, are left for a later one. The reference below is to the state itself and
    // survives growth of the list.
    for (std::size_t i = 0, count = awake_.size(); i < count; ++i) {
        RoutineState& state = *awake_[i];
        if (!state.IsAlive()) {
            state.End();
        } else if (!state.asleep && state.wait->moment == moment) {
            const std::optional<bool> due = IsDue(state);
            if (!due) state.End();
            // The condition may have destroyed the owner or stopped the routine, hence the second
            // look at IsAlive.
            if (due == true && state.IsAlive()) Resume(state);
        }
    }
    Sweep();
}

void Scheduler::Suspend(std::coroutine_handle<> routine, const Wait& wait) {
    // Relies on Resume having set executing_, so a Wait can be awaited only inside a routine that
    // the scheduler runs.
    RoutineState& state = *executing_;
    state.next = routine;
    state.wait = &wait;
    // On the wait's own clock: 2.5 seconds asked for at 10 give 12.5.
    state.wakeTime = Time().Now(wait.clock) + wait.seconds;
    state.sleptInFrame = Time().frame;
    if (!Sleeps(wait)) return;
    state.asleep = true;
    auto& sleepers = sleepers_[static_cast<int>(wait.clock)];
    sleepers.push_back({state.wakeTime, state.started, state.shared_from_this()});
    std::ranges::push_heap(sleepers, std::greater<>());
}

void Scheduler::Resume(RoutineState& state) {
    // A routine may start another while it runs, which nests this call; the outer one is put back
    // afterwards so that its next wait is noted in the right state.
    RoutineState* outer = std::exchange(executing_, &state);
    state.executing = true;
    state.next.resume();
    state.executing = false;
    executing_ = outer;

    // What was resumed may be a nested routine, so the end is read from the outermost body. Asking
    // for its result rethrows an exception that it ended with, inside the guard.
    const bool done = state.routine->body_.done();
    if (done) log::Guard([&] { state.routine->await_resume(); });
    if (done || !state.IsAlive()) state.End();
}

}  // namespace engine
