#include "engine/ui/Atlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr float kSmallestBucket = 8;
constexpr float kBucketsPerDoubling = 4;

/// Repeats the edge all round, so that bilinear sampling never reaches a neighbour.
Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2, bitmap.height + 2, {}};
    padded.pixels.reserve(padded.width * padded.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
        padded.pixels.push_back(row[0]);
        padded.pixels.insert(padded.pixels.end(), row, row + bitmap.width);
        padded.pixels.push_back(row[bitmap.width - 1]);
    }
    return padded;
}

}  // namespace

SizeBucket SizeBucket::For(float pixels, float limit, int stride) {
    constexpr float kUnseenStretch = 0.3f;  // of a step
    const auto steps = [](float size) {
        return size > kSmallestBucket ? std::log2(size / kSmallestBucket) * kBucketsPerDoubling : 0;
    };
    const float wanted = std::ceil((steps(pixels) - kUnseenStretch) / stride) * stride;
    return {std::clamp(ToInt(std::min(wanted, steps(limit))), 0, kCount - 1)};
}

int SizeBucket::Pixels() const { return ToInt(kSmallestBucket * std::exp2(index / kBucketsPerDoubling) + 0.5f); }

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    for (Shelf& shelf : shelves_) {
        const bool snug = height <= shelf.height && shelf.height <= height * 4 / 3 + 8;
        if (snug && shelf.used + width <= kWidth) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + height > kHeight) return nullptr;
    return &shelves_.emplace_back(Shelf{top, std::min((height + 7) / 8 * 8, kHeight - top), 0});
}

AtlasRegion Atlas::Add(Bitmap bitmap) {
    if (bitmap.pixels.empty()) bitmap = {1, 1, {0}};
    Bitmap padded = WithRepeatedEdge(bitmap);
    Shelf* shelf = FindShelf(padded.width, padded.height);
    if (!shelf) {
        Reset();
        shelf = FindShelf(padded.width, padded.height);
    }
    const int x = std::exchange(shelf->used, shelf->used + padded.width), y = shelf->y;
    uploads_.push_back({x, y, std::move(padded)});
    const Vec2 size(kWidth, kHeight);
    return {Vec2(x + 1, y + 1 + bitmap.height) / size, Vec2(x + 1 + bitmap.width, y + 1) / size};
}

AtlasRegion Atlas::Keep(AtlasSlot& slot, FunctionRef<Bitmap()> paint) {
    if (slot.generation != generation_) {
        slot.region = Add(paint());
        slot.generation = generation_;
    }
    return slot.region;
}

AtlasRegion Atlas::White() {
    return Keep(white_, [] { return Bitmap{1, 1, {0xffffffff}}; });
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(uploads_, {}); }

void Atlas::Reset() {
    ++generation_;
    shelves_.clear();
    uploads_.clear();
}

Atlas& SharedAtlas() { return Shared<Atlas>(); }

}  // namespace engine
