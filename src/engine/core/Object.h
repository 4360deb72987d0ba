#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// Anything that can be the target of a Ref, or own subscriptions, routines, delayed calls and tweens. What it owns
/// ends with it, and goes on while it is merely inactive. Derive from it, or hold one as a member.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle Id() const { return id_; }

    /// Runs the routine at once, up to its first wait.
    Task Run(Routine routine);
    /// Calls `action` after the time has passed, at the earliest in the next frame.
    Task Delay(float seconds, std::function<void()> action, Clock clock = Clock::Game);
    /// Ends this object's routines and delayed calls.
    void StopRoutines();
    /// Ends the tweens that move this object or are owned by it, without completing them.
    void KillTweens();

    /// How many objects exist, for leak checks.
    static int LiveCount();

protected:
    /// Makes every reference to this object null ahead of its destructor.
    void Retire();

private:
    Handle id_;
};

}  // namespace engine
