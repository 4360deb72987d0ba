#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

struct RoutineState;

/// What a routine can `co_await`; made by the functions below.
struct Wait {
    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    Moment moment = Moment::Frame;
    Clock clock = Clock::Game;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

/// Waits on a clock, and always at least until the next frame.
Wait Seconds(float seconds, Clock clock = Clock::Game);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Waits until the frame has been drawn; from there, until the next one has.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Tests the condition now, then once a frame. GCC 12 destroys a lambda written inside a co_await twice, so let it
/// capture by reference only.
Wait Until(std::function<bool()> condition);

/// A coroutine that waits between its steps. Start it with Object::Run, or `co_await` it from another routine.
/// Take parameters by value, since it outlives the call. An exception ends it with an error line.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool of their own, so that starting a routine does not allocate once the app has run a
        // while.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine(Routine&& other) noexcept : body_(std::exchange(other.body_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> body) : body_(body) {}

    std::coroutine_handle<promise_type> body_;
};

/// A running routine or delayed call. Dropping the task does not stop it.
class Task {
public:
    Task() = default;
    Task(std::weak_ptr<RoutineState> state, std::uint32_t generation)
        : state_(std::move(state)), generation_(generation) {}

    bool IsRunning() const;
    void Stop();

private:
    /// Its state, unless the routine has ended and the state been taken for another since.
    std::shared_ptr<RoutineState> Held() const;

    std::weak_ptr<RoutineState> state_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
