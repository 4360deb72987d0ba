#pragma once

#include <vector>

#include "engine/core/Type.h"

namespace game {

/// The sizes at which store screenshots are taken.
struct ScreenshotTaker {
    struct Resolution {
        int width = 0, height = 0;  // pixels
        int take = 0;

        static void Describe(engine::Fields<Resolution>& f);
    };

    std::vector<Resolution> resolutions;

    static void Describe(engine::Fields<ScreenshotTaker>& f);
};

}  // namespace game
