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

/// A region, and the generation of the atlas in which it holds.
struct AtlasSlot {
    AtlasRegion region;
    std::uint32_t generation = 0;  // 0: never painted
};

/// One of the few sizes at which pictures are painted. None is shown much smaller than it was painted, so plain
/// bilinear sampling neither blurs nor shimmers.
struct SizeBucket {
    static constexpr int kCount = 27;

    int index = 0;

    /// The smallest of every `stride`th size that is about as large as wanted, but not above `limit` pixels.
    static SizeBucket For(float pixels, float limit, int stride = 1);
    int Pixels() const;
};

/// The one texture that holds every glyph and sprite, each drawn at about the size it is shown. It keeps no pixels
/// itself: the renderer takes the uploads. When it fills up it starts again, and the frame is emitted once more.
class Atlas {
public:
    static constexpr int kWidth = 2048, kHeight = 2048;

    struct Upload {
        int x, y;  // row 0 of the bitmap goes to texture row y
        Bitmap bitmap;
    };

    Atlas() { Reset(); }

    /// Regions hold while this stays the same.
    std::uint32_t Generation() const { return generation_; }
    /// The bitmap must be at least two pixels smaller than the atlas.
    AtlasRegion Add(Bitmap bitmap);
    /// The slot's region, painted first where it no longer holds.
    AtlasRegion Keep(AtlasSlot& slot, FunctionRef<Bitmap()> paint);
    /// A solid white spot.
    AtlasRegion White();
    std::vector<Upload> TakeUploads();
    /// Forgets every picture, as for a new texture.
    void Reset();

private:
    struct Shelf {
        int y, height, used;
    };

    Shelf* FindShelf(int width, int height);

    std::uint32_t generation_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    AtlasSlot white_;
};

Atlas& SharedAtlas();

}  // namespace engine
