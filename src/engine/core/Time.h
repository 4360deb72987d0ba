#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// Game time obeys the time scale; real time does not.
enum class Clock { Game, Real };

/// The app's clocks, in seconds since it started. They move once a frame.
struct FrameClock {
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.f / 3;

    double now = 0;   // game time; during a physics step, the time of that step
    float delta = 0;  // game time of this frame; during a physics step, kPhysicsStep
    double realNow = 0;
    float realDelta = 0;
    double physicsNow = 0;  // game time of the last physics step
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;  // 0 or less: uncapped
    /// The date and time of day. Safe to call from any thread.
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;

    double Now(Clock clock) const { return clock == Clock::Game ? now : realNow; }
    float Delta(Clock clock) const { return clock == Clock::Game ? delta : realDelta; }
};

FrameClock& Time();

}  // namespace engine
