#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/animation/Curve.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct TweenState;

/// What a tween calls keeps its captures in place, so that starting one does not allocate.
using TweenApply = InlineFunction<void(float), 96>;
using TweenCallback = InlineFunction<void(), 64>;

/// A handle to a change over time. It runs on game time with Ease::OutQuad unless told otherwise, reads its start value
/// at its first step after any delay, and ends with its target. Dropping the handle does not stop it, and every call is
/// safe on one that has ended. A sequence is a routine that does `co_await` on one tween after another.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// Calls `begin` once, then `apply` each frame with the eased progress.
    Tween(const Object& target, float seconds, TweenApply apply, TweenCallback begin = {});

    Tween WithEase(Ease ease) const;
    Tween WithEase(Curve curve) const;
    Tween After(float delaySeconds) const;
    Tween OnRealTime() const;
    /// Plays `count` times from the start.
    Tween Repeat(int count = kForever) const;
    /// Plays `legs` times, every second one backwards.
    Tween Yoyo(int legs = 2) const;
    /// Also ends the tween with `owner`, and with its KillTweens.
    Tween OwnedBy(const Object* owner) const;
    /// These two imply OwnedBy.
    Tween OnUpdate(const Object* owner, TweenCallback callback) const;
    Tween OnComplete(const Object* owner, TweenCallback callback) const;

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

    /// Goes on when the tween has ended, and kills it when the routine is stopped first.
    class Awaiter {
    public:
        Awaiter(std::weak_ptr<TweenState> state, std::uint32_t generation);
        Awaiter(const Awaiter&) = delete;
        ~Awaiter();
        bool await_ready() const { return wait_.await_ready(); }
        void await_suspend(std::coroutine_handle<> routine) { wait_.await_suspend(routine); }
        void await_resume() const {}

    private:
        std::shared_ptr<TweenState> Held() const;

        std::weak_ptr<TweenState> state_;
        std::uint32_t generation_;
        Wait wait_;
    };
    Awaiter operator co_await() const { return Awaiter(state_, generation_); }

private:
    /// Its state, unless that has ended and been taken for another tween since.
    std::shared_ptr<TweenState> Held() const;

    std::weak_ptr<TweenState> state_;
    std::uint32_t generation_ = 0;
};

Tween TweenValue(const Object& owner, float from, float to, float seconds, InlineFunction<void(float)> set);
/// Tweens a field of `target` from the value it has when the tween begins.
Tween TweenField(const Object& target, float& field, float to, float seconds);
Tween TweenField(const Object& target, Color& field, Color to, float seconds);

void KillAllTweens();
/// Called by the app once a frame.
void AdvanceTweens();

}  // namespace engine
