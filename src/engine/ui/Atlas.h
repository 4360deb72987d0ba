#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"

namespace engine {

/// Premultiplied pixels, top row first, red in the lowest byte.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Texture coordinates of a picture's corners.
struct AtlasRegion {
    Vec2 lowerLeft{0}, upperRight{0};
};

/// The one texture that holds every glyph and sprite, each drawn at about the size it is shown. It keeps no pixels
/// itself: the renderer takes the uploads. When it fills up it starts again, and the frame is emitted once more.
class Atlas {
public:
    static constexpr int kWidth = 1024, kHeight = 2048;

    struct Upload {
        int x, y;  // row 0 of the bitmap goes to texture row y
        Bitmap bitmap;
    };

    /// Regions hold while this stays the same.
    std::uint32_t Generation() const;
    AtlasRegion Add(Bitmap bitmap);
    /// A solid white spot.
    AtlasRegion White();
    std::vector<Upload> TakeUploads();
    /// Forgets every picture, as for a new texture.
    void Reset();
};

Atlas& SharedAtlas();

}  // namespace engine
