/*
 * Composites, resizes and outlines pictures, converts them to bytes, and spreads painting over
 * threads. The colours stay premultiplied floats throughout, so resizing can average them directly
 * and transparent pixels add no colour of their own. ToBitmap is the last step, where values are
 * clamped to bytes and the rows change order.
 */
#include "engine/ui/Raster.h"

#include <algorithm>
#include <future>
#include <thread>

namespace engine {
namespace {

/// Resamples the rows to `length` with a tent filter and transposes them, so that a second call does the columns.
Raster ResampleAndTranspose(const Raster& from, int length) {
    // The result is as wide as the source is high: 100 by 50 at length 20 gives 50 by 20, and a
    // second call at length 10 gives 20 by 10.
    Raster to(from.height, length);
    const float step = static_cast<float>(from.width) / length;
    // Shrinking widens the tent so that source pixels are not skipped: a step of 4 reaches 3
    // pixels each way. Enlarging keeps a reach of 1, which blends neighbours linearly.
    const float reach = std::max(1.f, step * 0.75f);
    for (int i = 0; i < length; ++i) {
        const float center = (i + 0.5f) * step - 0.5f;
        const int first = std::max(0, ToInt(std::ceil(center - reach)));
        const int last = std::min(from.width - 1, ToInt(center + reach));
        const auto weight = [&](int x) { return 1 - std::abs(x - center) / reach; };
        // Dividing by the sum keeps the brightness where the border cuts the tent off. When
        // doubling, the first pixel's centre is -0.25, so only source pixel 0 counts, and its
        // weight of 0.75 becomes a share of 1.
        float total = 0;
        for (int x = first; x <= last; ++x) total += weight(x);
        for (int x = first; x <= last; ++x) {
            const float share = weight(x) / total;
            const Vec4* column = &from.At(x, 0);
            Vec4* row = &to.At(0, i);
            for (int y = 0; y < from.height; ++y) row[y] += column[y * from.width] * share;
        }
    }
    return to;
}

bool IsOnRim(const Raster& raster, int x, int y) {
    const auto solid = [&](int column, int row) {
        // Past the border the pixel itself stands in for its neighbour, so a solid shape that
        // touches the border has no rim there.
        return raster.At(std::clamp(column, 0, raster.width - 1), std::clamp(row, 0, raster.height - 1)).a > 0.98f;
    };
    return raster.At(x, y).a > 0.03f && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1));
}

}  // namespace

void Raster::Draw(const Raster& other, int x, int y) {
    for (int row = std::max(0, y); row < std::min(height, y + other.height); ++row) {
        for (int column = std::max(0, x); column < std::min(width, x + other.width); ++column) {
            At(column, row) = Over(other.At(column - x, row - y), At(column, row));
        }
    }
}

Raster Raster::Resized(int columns, int rows) const {
    if (pixels.empty()) return Raster(columns, rows);
    return ResampleAndTranspose(ResampleAndTranspose(*this, columns), rows);
}

Raster Raster::Fitted(Vec2 room) const {
    const Vec2 size = Size() * std::min(room.x / width, room.y / height) + 0.5f;
    // At least one pixel each way: a 200 by 4 picture fitted into 20 by 20 would be 0.4 pixels
    // high, and gets 1.
    return Resized(std::max(1, ToInt(size.x)), std::max(1, ToInt(size.y)));
}

Raster Raster::Grown(float radius) const {
    // Every pixel of the rim stamps a disc, which is smaller by what the pixel lacks of being covered.
    const int reach = ToInt(radius) + 1, side = 2 * reach + 1;
    std::vector<float> disc(side * side), coverage(pixels.size());
    // Radius less distance, to which the stamping pixel's alpha is added. For radius 2, a solid
    // pixel covers 0.76 at an offset of (2, 1) and nothing at distance 3, so a reach of one pixel
    // past the radius is enough.
    for (int i = 0; i < side * side; ++i) disc[i] = radius - glm::length(Vec2(i % side - reach, i / side - reach));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!IsOnRim(*this, x, y)) continue;
            const float alpha = At(x, y).a;
            const int left = std::max(0, x - reach), count = std::min(width - 1, x + reach) - left + 1;
            for (int row = std::max(0, y - reach); row <= std::min(height - 1, y + reach); ++row) {
                // Starts at the disc's column that falls on `left`, which the border may have cut:
                // for x = 1 and a reach of 3, that is column 2.
                const float* stamp = &disc[(row - y + reach) * side + left - x + reach];
                float* line = &coverage[row * width + left];
                // The largest value is kept, not the sum, or overlapping discs would thicken the
                // soft edge.
                for (int i = 0; i < count; ++i) line[i] = std::max(line[i], stamp[i] + alpha);
            }
        }
    }
    Raster grown(width, height);
    // Pixels inside the shape stamp nothing, so their own alpha fills them in. The same value in
    // all four channels is premultiplied white.
    for (std::size_t i = 0; i < pixels.size(); ++i) grown.pixels[i] = Vec4(Clamp01(std::max(coverage[i], pixels[i].a)));
    return grown;
}

Bitmap Raster::ToBitmap() const {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(Clamp01(value) * 255 + 0.5f); };
    Bitmap bitmap{width, height, {}};
    bitmap.pixels.reserve(pixels.size());
    // The raster starts with its bottom row, and the bitmap gets the top row first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Vec4& pixel = At(x, y);
            bitmap.pixels.push_back(byte(pixel.r) | byte(pixel.g) << 8 | byte(pixel.b) << 16 | byte(pixel.a) << 24);
        }
    }
    return bitmap;
}

void PaintInBands(int first, int end, long rowWork, const std::function<void(int, int)>& paintRows) {
    constexpr long kWorkPerBand = 200'000;  // about a millisecond
    const long rows = std::max(end - first, 0);
    // The standard library may report 0 cores when it cannot tell, hence the lower bound.
    const long cores = std::clamp(static_cast<long>(std::thread::hardware_concurrency()), 1L, 8L);
    // 400 rows of 1000 steps make 2 bands; less than one band's work divides to 0 and is raised to
    // 1, which runs on the calling thread.
    const int bands = static_cast<int>(std::clamp(rows * rowWork / kWorkPerBand, 1L, cores));
    if (bands == 1) return paintRows(first, end);
    // Multiplying before dividing leaves no gap or overlap: 10 rows in 3 bands split at 0, 3, 6
    // and 10.
    const auto bandStart = [&](int band) { return first + static_cast<int>(rows * band / bands); };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, paintRows, bandStart(band), bandStart(band + 1)));
    }
    paintRows(first, bandStart(1));
    // Waits for every band, since the function may refer to the caller's locals, and passes on an
    // exception thrown in one.
    for (std::future<void>& other : others) other.get();
}

}  // namespace engine
