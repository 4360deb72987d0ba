#include "engine/ui/Atlas.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Services.h"
#include "engine/core/Workers.h"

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

namespace {

constexpr int kShelfStep = 8;  // shelves are a whole number of these pixels tall

// A picture shown within this many frames is likely to be shown again soon.
constexpr std::uint64_t kSettledFrames = 120;

int ShelfHeight(int height) { return (height + kShelfStep - 1) / kShelfStep * kShelfStep; }

}  // namespace

std::optional<std::uint32_t> Atlas::Place(int width, int height) {
    const auto onShelf = [&](std::uint32_t index) {
        const std::uint32_t spot = NewSpot(shelves_[index].used, shelves_[index].y, width, height);
        AddToShelf(spot, index);
        return spot;
    };
    for (std::uint32_t i = 0; i < shelves_.size(); ++i) {
        const Shelf& shelf = shelves_[i];
        const bool snug = height <= shelf.height && shelf.height <= height * 4 / 3 + kShelfStep;
        if (snug && shelf.used + width <= kWidth) return onShelf(i);
    }
    if (top_ + height <= kHeight) {
        const auto spare = std::ranges::find(shelves_, 0, &Shelf::height);
        const auto index = static_cast<std::uint32_t>(spare - shelves_.begin());
        if (spare == shelves_.end()) shelves_.emplace_back();
        shelves_[index].y = top_;
        top_ = std::min(top_ + ShelfHeight(height), kHeight);
        return onShelf(Clear(index, top_ - shelves_[index].y));
    }
    if (const auto cleared = ClearUnused(height)) return onShelf(*cleared);
    return PutOver(width, height);
}

std::uint32_t Atlas::Clear(std::uint32_t index, int height) {
    Forget(index);
    Shelf& shelf = shelves_[index];
    const int rest = shelf.height > height ? shelf.height - height : 0;
    shelf = {shelf.y, std::max(shelf.height, height) - rest, 0, 0, frame_, {}};
    if (rest > 0) {
        // The part that this height leaves over becomes a shelf of its own, unused since long ago.
        const auto spare = std::ranges::find(shelves_, 0, &Shelf::height);
        Shelf remainder{shelves_[index].y + height, rest, 0, 0, 0, {}};
        if (spare == shelves_.end()) {
            shelves_.push_back(std::move(remainder));
        } else {
            *spare = std::move(remainder);
        }
    }
    return index;
}

std::vector<std::uint32_t> Atlas::ShelvesInOrder() const {
    std::vector<std::uint32_t> order;
    for (std::uint32_t i = 0; i < shelves_.size(); ++i) {
        if (shelves_[i].height > 0) order.push_back(i);
    }
    std::ranges::sort(order, {}, [&](std::uint32_t i) { return shelves_[i].y; });
    return order;
}

std::optional<std::uint32_t> Atlas::ClearUnused(int height) {
    // Runs of neighbouring shelves that this frame has not used, from the bottom up; the free space at the top can
    // end a run. Of the runs unseen for a while, the one with the fewest painted pixels is cleared, as one shelf:
    // what is painted again costs about as much as its pixels. Where every run was seen lately, the one seen
    // longest ago goes.
    const std::vector<std::uint32_t> order = ShelvesInOrder();
    const int wanted = ShelfHeight(height);
    std::optional<std::size_t> bestFirst;
    std::size_t bestEnd = 0;
    std::pair<bool, std::uint64_t> bestCost{true, frame_};  // seen lately; then pixels, or the newest use
    for (std::size_t first = 0; first < order.size(); ++first) {
        int reach = 0;
        std::uint64_t newest = 0, pixels = 0;
        for (std::size_t end = first; end < order.size() && shelves_[order[end]].lastFrame != frame_; ++end) {
            reach += shelves_[order[end]].height;
            newest = std::max(newest, shelves_[order[end]].lastFrame);
            pixels += shelves_[order[end]].pixels;
            const bool atTop = end + 1 == order.size();
            if (reach + (atTop ? kHeight - top_ : 0) < height) continue;
            const bool lately = newest + kSettledFrames > frame_;
            const std::pair cost(lately, lately ? newest : pixels);
            if (cost < bestCost) {
                bestFirst = first;
                bestEnd = end;
                bestCost = cost;
            }
            break;
        }
    }
    if (!bestFirst) return std::nullopt;
    const std::uint32_t kept = order[*bestFirst];
    for (std::size_t i = *bestFirst + 1; i <= bestEnd; ++i) {
        Forget(order[i]);
        shelves_[kept].height += shelves_[order[i]].height;
        shelves_[order[i]] = {};
    }
    if (bestEnd + 1 == order.size() && shelves_[kept].height < wanted) {
        const int taken = std::min(wanted - shelves_[kept].height, kHeight - top_);
        shelves_[kept].height += taken;
        top_ += taken;
    }
    return Clear(kept, std::min(wanted, shelves_[kept].height));
}

std::optional<std::uint32_t> Atlas::PutOver(int width, int height) {
    // The frame's pictures may lie on every run of shelves tall enough and still leave most of their width free, so
    // the picture goes across a run of shelves where none of the frame's pictures is, over the pictures of other
    // frames there. Those it covers are painted again when next shown, so they are chosen as the runs above are.
    const std::vector<std::uint32_t> order = ShelvesInOrder();
    const auto covered = [&](std::size_t first, std::size_t end, int x, auto&& each) {
        for (std::size_t i = first; i <= end; ++i) {
            for (const OnShelf on : shelves_[order[i]].spots) {
                const Spot& spot = spots_[on.spot];
                if (IsLive(on) && spot.x < x + width && x < spot.x + spot.width) each(on.spot);
            }
        }
    };
    struct Choice {
        std::size_t first, end;
        int x;
        std::pair<bool, std::uint64_t> cost;  // as for a run of shelves
    };
    std::optional<Choice> best;
    const auto consider = [&](std::size_t first, std::size_t end, int x) {
        std::uint64_t newest = 0, pixels = 0;
        covered(first, end, x, [&](std::uint32_t index) {
            newest = std::max(newest, spots_[index].lastFrame);
            pixels += static_cast<std::uint64_t>(spots_[index].width) * spots_[index].height;
        });
        const bool lately = newest + kSettledFrames > frame_;
        const std::pair cost(lately, lately ? newest : pixels);
        if (!best || cost < best->cost) best = Choice{first, end, x, cost};
    };
    std::vector<std::pair<int, int>> shown;  // the columns of the frame's own pictures in the run
    for (std::size_t first = 0; first < order.size(); ++first) {
        shown.clear();
        int reach = 0;
        for (std::size_t end = first; end < order.size(); ++end) {
            for (const OnShelf on : shelves_[order[end]].spots) {
                const Spot& spot = spots_[on.spot];
                if (IsLive(on) && spot.lastFrame == frame_) shown.emplace_back(spot.x, spot.x + spot.width);
            }
            reach += shelves_[order[end]].height;
            if (reach < height) continue;
            std::ranges::sort(shown);
            shown.emplace_back(kWidth, kWidth);
            int from = 0;
            for (const auto& [left, right] : shown) {
                // The gap's two ends: one of them often meets the edge of a picture that is to be painted again.
                if (left - from >= width) {
                    consider(first, end, from);
                    if (left - width != from) consider(first, end, left - width);
                }
                from = std::max(from, right);
            }
            break;
        }
    }
    if (!best) return std::nullopt;
    covered(best->first, best->end, best->x, [&](std::uint32_t index) { FreeSpot(index); });
    const std::uint32_t spot = NewSpot(best->x, shelves_[order[best->first]].y, width, height);
    for (std::size_t i = best->first; i <= best->end; ++i) {
        std::erase_if(shelves_[order[i]].spots, [&](OnShelf on) { return !IsLive(on); });
        AddToShelf(spot, order[i]);
    }
    return spot;
}

std::uint32_t Atlas::NewSpot(int x, int y, int width, int height) {
    std::uint32_t index = 0;
    if (freeSpots_.empty()) {
        index = static_cast<std::uint32_t>(spots_.size());
        spots_.emplace_back();
    } else {
        index = freeSpots_.back();
        freeSpots_.pop_back();
    }
    Spot& spot = spots_[index];
    spot.shelves.clear();  // keeps its room
    spot = {x, y, width, height, ++stamps_, frame_, std::move(spot.shelves)};
    return index;
}

void Atlas::AddToShelf(std::uint32_t index, std::uint32_t shelfIndex) {
    Spot& spot = spots_[index];
    Shelf& shelf = shelves_[shelfIndex];
    spot.shelves.push_back(shelfIndex);
    shelf.spots.push_back({index, spot.stamp});
    shelf.used = std::max(shelf.used, spot.x + spot.width);
    shelf.pixels += static_cast<std::uint64_t>(spot.width) * spot.height;
    shelf.lastFrame = frame_;
}

void Atlas::FreeSpot(std::uint32_t index) {
    Spot& spot = spots_[index];
    const std::uint64_t pixels = static_cast<std::uint64_t>(spot.width) * spot.height;
    for (const std::uint32_t shelf : spot.shelves) shelves_[shelf].pixels -= std::min(shelves_[shelf].pixels, pixels);
    spot.stamp = 0;
    freeSpots_.push_back(index);
}

void Atlas::Forget(std::uint32_t shelf) {
    for (const OnShelf on : shelves_[shelf].spots) {
        if (IsLive(on)) FreeSpot(on.spot);
    }
    shelves_[shelf].spots.clear();
}

AtlasRegion Atlas::Keep(AtlasSlot& slot, FunctionRef<Bitmap()> paint) {
    if (IsPlaced(slot)) {
        Spot& spot = spots_[slot.spot];
        spot.lastFrame = frame_;
        for (const std::uint32_t shelf : spot.shelves) shelves_[shelf].lastFrame = frame_;
        return slot.region;
    }
    Bitmap padded = Painting(slot, paint);
    const int width = padded.width - 2, height = padded.height - 2;
    std::optional<std::uint32_t> index = Place(padded.width, padded.height);
    if (!index) {
        Reset();
        index = Place(padded.width, padded.height);
    }
    const Spot& spot = spots_[index.value()];
    const int x = spot.x, y = spot.y;
    uploads_.push_back({x, y, std::move(padded)});
    const Vec2 size(kWidth, kHeight);
    slot.region = {Vec2(x + 1, y + 1 + height) / size, Vec2(x + 1 + width, y + 1) / size};
    slot.spot = *index;
    slot.stamp = spot.stamp;
    return slot.region;
}

Bitmap Atlas::Painting(AtlasSlot& slot, FunctionRef<Bitmap()> paint) {
    if (const auto found = kept_.find(slot.kept); found != kept_.end()) {
        // A small painting made ahead waited here only for its owner, as one painted here is not set aside at all.
        if ((found->second.padded.width - 2) * (found->second.padded.height - 2) < kKeptArea) {
            Bitmap padded = std::move(found->second.padded);
            keptBytes_ -= padded.pixels.size() * sizeof(std::uint32_t);
            kept_.erase(found);
            return padded;
        }
        found->second.lastFrame = frame_;
        return found->second.padded;
    }
    const auto start = std::chrono::steady_clock::now();
    Bitmap bitmap = paint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    paintedSeconds_ += seconds;
    constexpr double kAging = 0.9;  // a painting's weight, for each that comes after it
    recentSeconds_ = recentSeconds_ * kAging + seconds;
    recentPixels_ = recentPixels_ * kAging + static_cast<double>(bitmap.pixels.size());
    if (bitmap.pixels.empty()) bitmap = {1, 1, {0}};
    Bitmap padded = WithRepeatedEdge(bitmap);
    if (bitmap.width * bitmap.height < kKeptArea || padded.pixels.size() * sizeof(std::uint32_t) > keptBytes) {
        return padded;
    }
    slot.kept = ++keptCount_;
    SetAside(slot.kept, padded, frame_);
    return padded;
}

void Atlas::SetAside(std::uint32_t kept, Bitmap padded, std::uint64_t until) {
    // Paintings made ahead that their owners have not come for yet stay.
    const std::size_t bytes = padded.pixels.size() * sizeof(std::uint32_t);
    while (keptBytes_ + bytes > keptBytes) {
        const auto oldest =
            std::ranges::min_element(kept_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest == kept_.end() || oldest->second.lastFrame > frame_) break;
        keptBytes_ -= oldest->second.padded.pixels.size() * sizeof(std::uint32_t);
        kept_.erase(oldest);
    }
    kept_[kept] = {std::move(padded), until};
    keptBytes_ += bytes;
}

bool Atlas::Holds(const AtlasSlot& slot) const { return IsPlaced(slot) || kept_.contains(slot.kept); }

void Atlas::PaintAhead(AtlasSlot& slot, std::function<Bitmap()> paint) {
    if (Holds(slot) || IsPaintingAhead(slot)) return;
    slot.kept = ++keptCount_;
    ahead_.insert(slot.kept);
    askedAhead_ = true;
    BackgroundWork().Post([finished = finished_, kept = slot.kept, paint = std::move(paint)] {
        Bitmap bitmap;
        try {
            bitmap = paint();
        } catch (...) {
            // Shown blank, rather than leaving its owner waiting for it.
        }
        if (bitmap.pixels.empty()) bitmap = {1, 1, {0}};
        Bitmap padded = WithRepeatedEdge(bitmap);
        const std::scoped_lock lock(finished->mutex);
        finished->paintings.emplace_back(kept, std::move(padded));
        finished->done.notify_all();
    });
}

void Atlas::TakeFinished() {
    std::vector<std::pair<std::uint32_t, Bitmap>> paintings;
    {
        const std::scoped_lock lock(finished_->mutex);
        paintings.swap(finished_->paintings);
    }
    // Its owner shows a stand-in until it comes for it, which it does in the next frame unless it is gone.
    constexpr std::uint64_t kFramesToCome = 30;
    for (auto& [kept, padded] : paintings) {
        ahead_.erase(kept);
        SetAside(kept, std::move(padded), frame_ + kFramesToCome);
    }
}

bool Atlas::Settle() {
    const bool any = std::exchange(askedAhead_, false);
    while (!ahead_.empty()) {
        {
            std::unique_lock lock(finished_->mutex);
            finished_->done.wait(lock, [&] { return !finished_->paintings.empty(); });
        }
        TakeFinished();
    }
    return any;
}

AtlasRegion Atlas::White() {
    return Keep(white_, [] { return Bitmap{1, 1, {0xffffffff}}; });
}

AtlasRegion Atlas::Blank() {
    return Keep(blank_, [] { return Bitmap{1, 1, {0}}; });
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    TakeFinished();
    ++frame_;
    paintedSeconds_ = 0;
    return std::exchange(uploads_, {});
}

void Atlas::Reset() {
    ++generation_;
    shelves_.clear();
    spots_.clear();
    freeSpots_.clear();
    uploads_.clear();
    top_ = 0;
}

Atlas& SharedAtlas() { return Shared<Atlas>(); }

}  // namespace engine
