#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Atlas.h"

namespace engine {

/// A picture being painted: premultiplied colours, bottom row first.
struct Raster {
    int width = 0, height = 0;
    std::vector<Vec4> pixels;

    Raster() = default;
    Raster(int columns, int rows) : width(columns), height(rows), pixels(columns * rows, Vec4(0)) {}

    Vec2 Size() const { return Vec2(width, height); }
    Vec4& At(int x, int y) { return pixels[y * width + x]; }
    const Vec4& At(int x, int y) const { return pixels[y * width + x]; }

    /// Lays another picture over this one, its lower-left corner at (x, y).
    void Draw(const Raster& other, int x, int y);
    Raster Resized(int columns, int rows) const;
    /// As large as fits in this many pixels, in the same proportions.
    Raster Fitted(Vec2 room) const;
    /// Its silhouette in white, grown by this many pixels within the same bounds.
    Raster Grown(float radius) const;
    Bitmap ToBitmap() const;
};

/// Paints the rows from `first` to `end` through `paintRows(from, end)`, in bands on threads of their own when the work
/// is worth a thread: a large shape or portrait takes tens of milliseconds on one core. Each band must write only its
/// own rows and work each of them out as one pass would, so that the picture is the same. `rowWork` is a row's cost, in
/// about a pixel's steps.
void PaintInBands(int first, int end, long rowWork, const std::function<void(int, int)>& paintRows);

inline Vec4 Premultiply(Color color) { return Vec4(Vec3(color.r, color.g, color.b) * color.a, color.a); }
inline Vec4 Over(Vec4 top, Vec4 bottom) { return top + bottom * (1 - top.a); }

}  // namespace engine
