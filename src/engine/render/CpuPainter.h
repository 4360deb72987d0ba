#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// The atlas texture as uploads left a new one, for painting without the GPU: `Atlas::kWidth` pixels to a row, texture
/// row 0 first, red in the lowest byte. It holds the rows up to the highest one uploaded; the rows above read as clear.
struct AtlasPixels {
    int rows = 0;
    std::vector<std::uint32_t> pixels;

    explicit AtlasPixels(const std::vector<Atlas::Upload>& uploads);
};

/// Paints a list of the screen's as OverlayPainter::Paint draws it with its plain program, over black: every triangle
/// over the pixel centres it covers, the atlas sampled bilinearly with its edges clamped, blended premultiplied, and
/// each batch cut to its clip as the scissor cuts it. A material is painted as the plain program would. On a driver
/// that has no shader code cached, this is far quicker for one frame than the GPU's first draw. Returns `size.x` by
/// `size.y` pixels, the top row first, as 0xAARRGGBB.
std::vector<std::uint32_t> PaintOnCpu(const DrawList& list, glm::ivec2 size, const AtlasPixels& atlas);

}  // namespace engine
