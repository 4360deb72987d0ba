#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace widgets {

/// Seconds of game time.
inline double Since(double startTime) { return engine::Time().now - startTime; }

/// How much of a duration has passed, 0..1. One of no length is over as soon as it begins.
inline float Progress(double elapsed, float duration) {
    return duration > 0 ? engine::Clamp01(static_cast<float>(elapsed) / duration) : elapsed >= 0;
}

/// The time within the current round of a loop.
inline double TimeInLoop(double elapsed, float period) { return period > 0 ? std::fmod(elapsed, period) : 0; }

}  // namespace widgets
