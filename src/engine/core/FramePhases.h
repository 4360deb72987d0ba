#pragma once

#include <chrono>

#include "engine/core/Services.h"

namespace engine {

/// Where the main thread's time went in the last frame, in milliseconds: what a long frame was doing.
struct FramePhases {
    double update = 0;   // input, physics, the components' steps, tweens, routines and cameras
    double gather = 0;   // what is seen and the interface's draw list, with the pictures painted for it
    double draw = 0;     // the warm-up, the atlas uploads and the draw calls
    double present = 0;  // the swap, where a driver that draws on the processor does most of its drawing
    double after = 0;    // end-of-frame routines, destruction and the preferences

    /// Milliseconds since `start`.
    static double Since(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

inline FramePhases& LastFramePhases() { return Shared<FramePhases>(); }

}  // namespace engine
