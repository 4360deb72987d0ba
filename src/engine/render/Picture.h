#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels, top row first, as Color::Packed.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    /// From the lower-left corner, like all screen positions.
    Color At(int x, int y) const;
    bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace engine
