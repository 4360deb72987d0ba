#pragma once

#include "engine/core/Services.h"

namespace engine {

/// The work in the frame that was drawn last.
struct FrameStats {
    int triangles = 0;
    int draws = 0;
};

inline FrameStats& LastFrameStats() { return Shared<FrameStats>(); }

}  // namespace engine
