#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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

/// A region, and the spot of the atlas that holds it for as long as that spot keeps its stamp.
struct AtlasSlot {
    AtlasRegion region;
    std::uint32_t spot = 0;
    std::uint32_t stamp = 0;  // 0: never painted
    std::uint32_t kept = 0;   // its painting, set aside by the atlas or being painted ahead for it; 0: none
};

/// One of the few sizes at which pictures are painted. None is shown much smaller than it was painted, so plain
/// bilinear sampling neither blurs nor shimmers.
struct SizeBucket {
    static constexpr int kCount = 27;
    static constexpr int kQuarter = 8;  // buckets this far apart differ in area about sixteen times

    int index = 0;

    /// The smallest of every `stride`th size that is about as large as wanted, but not above `limit` pixels.
    static SizeBucket For(float pixels, float limit, int stride = 1);
    int Pixels() const;
};

/// The one texture that holds every glyph and sprite, each drawn at about the size it is shown. It keeps no pixels
/// itself: the renderer takes the uploads. Pictures are packed on shelves; when it fills up, it clears the shelves
/// that the frame being emitted has not used, longest unused first, and the pictures on them are painted again when
/// next shown. Where the frame's pictures lie spread over every run of shelves tall enough, a picture goes over
/// those of other frames beside them, across shelves. Only when the frame's own pictures leave no such room does it
/// start again, and the frame is emitted once more.
/// The large pictures, which take long to paint, are also set aside as painted, up to a bound, so that one that comes
/// back after its shelf was cleared is only sent again. A large picture can also be painted ahead on the workers, while
/// its owner shows another painting of it; the atlas takes it in at the end of a frame and sets it aside, and the next
/// Keep of its slot places it.
class Atlas {
public:
    static constexpr int kWidth = 1024, kHeight = 2048;
    static constexpr int kKeptArea = 128 * 128;  // pixels: a picture this large is set aside

    // Of pictures set aside, the least lately shown going first. One that is let go and shown again is painted ahead
    // while another size of it stands in, so the bound costs no long frame.
    std::size_t keptBytes = 3u << 20;
    // Of a frame's own time, how much it may spend painting small pictures. Past that, it paints them ahead as it does
    // the large ones, so that a screen that first shows dozens of pictures and texts holds up no frame.
    double paintingSeconds = 0.003;

    struct Upload {
        int x, y;  // row 0 of the bitmap goes to texture row y
        Bitmap bitmap;
    };

    Atlas() { Reset(); }

    /// The regions handed out since the frame began hold while this stays the same.
    std::uint32_t Generation() const { return generation_; }
    /// The slot's region, painted first where it no longer holds. The bitmap must be at least two pixels smaller
    /// than the atlas.
    AtlasRegion Keep(AtlasSlot& slot, FunctionRef<Bitmap()> paint);
    /// Whether a picture of this many pixels may be painted in the frame, rather than ahead: it is small, and the
    /// frame has time left for painting it, going by how long paintings took a pixel lately. The frame's first
    /// painting is not held back by the guess.
    bool MayPaintNow(int pixels) const {
        const double guess = paintedSeconds_ > 0 && recentPixels_ > 0 ? recentSeconds_ / recentPixels_ * pixels : 0;
        return pixels < kKeptArea && paintedSeconds_ + guess < paintingSeconds;
    }
    /// Whether the slot is shown with no painting: its region holds, or its painting is set aside.
    bool Holds(const AtlasSlot& slot) const;
    bool IsPaintingAhead(const AtlasSlot& slot) const { return ahead_.contains(slot.kept); }
    /// Has the slot painted on the workers, unless it is held or its painting is under way. `paint` must own or share
    /// all that it reads, and may be run after the slot is gone.
    void PaintAhead(AtlasSlot& slot, std::function<Bitmap()> paint);
    /// Waits for every painting under way and sets them aside, so that the frame can be emitted again without a
    /// stand-in. False when none was asked for since the last time.
    bool Settle();
    /// A solid white spot.
    AtlasRegion White();
    /// A clear spot, shown for a small picture until its painting comes.
    AtlasRegion Blank();
    /// Ends the frame: what it used may be cleared in the next one.
    std::vector<Upload> TakeUploads();
    /// Forgets every picture, as for a new texture.
    void Reset();

private:
    /// Where a picture lies, with its edge.
    struct Spot {
        int x = 0, y = 0, width = 0, height = 0;
        std::uint32_t stamp = 0;  // 0: free
        std::uint64_t lastFrame = 0;
        std::vector<std::uint32_t> shelves;  // that it lies across: more than one where it went over other pictures
    };

    struct OnShelf {
        std::uint32_t spot, stamp;  // the spot's stamp when it was put there: it may be gone since
    };

    struct Shelf {
        int y = 0, height = 0, used = 0;
        std::uint64_t pixels = 0;     // of the pictures on it
        std::uint64_t lastFrame = 0;  // the last frame that showed a picture on it
        std::vector<OnShelf> spots;
    };

    /// A painting as runs of equal pixels, which gives back the very pixels it was made from. Large pictures are
    /// mostly clear or flat, so their runs take a fraction of their pixels' room.
    struct Runs {
        int width = 0, height = 0;
        std::vector<std::uint16_t> lengths;
        std::vector<std::uint32_t> values;

        /// None where they would take as much room as the pixels.
        static Runs Of(const Bitmap& bitmap);
        Bitmap Pixels() const;
        std::size_t Bytes() const {
            return lengths.size() * sizeof(std::uint16_t) + values.size() * sizeof(std::uint32_t);
        }
    };

    struct Kept {
        Bitmap padded;  // for a painting made ahead, until its owner comes for it; or one that runs would not shrink
        Runs runs;
        std::uint64_t lastFrame = 0;

        std::size_t Bytes() const { return padded.pixels.size() * sizeof(std::uint32_t) + runs.Bytes(); }
    };

    /// Paintings done on the workers, for the atlas to take in. Shared with the jobs, which may outlive the atlas.
    struct Finished {
        std::mutex mutex;
        std::condition_variable done;
        std::vector<std::pair<std::uint32_t, Kept>> paintings;  // by the slot's `kept`, with the edge repeated
    };

    /// The painting for the slot: the one set aside, or a new one, which is set aside when it is large.
    Bitmap Painting(AtlasSlot& slot, FunctionRef<Bitmap()> paint);
    /// Kept at least until the frame `until`.
    void SetAside(std::uint32_t kept, Kept painting, std::uint64_t until);
    void TakeFinished();

    bool IsPlaced(const AtlasSlot& slot) const {
        return slot.stamp != 0 && slot.spot < spots_.size() && spots_[slot.spot].stamp == slot.stamp;
    }
    /// The spot for a picture of this size, with its edge; none when the frame's own pictures leave no room.
    std::optional<std::uint32_t> Place(int width, int height);
    std::uint32_t Clear(std::uint32_t shelf, int height);
    std::optional<std::uint32_t> ClearUnused(int height);
    std::optional<std::uint32_t> PutOver(int width, int height);
    std::vector<std::uint32_t> ShelvesInOrder() const;  // by their place in the texture
    bool IsLive(OnShelf on) const { return spots_[on.spot].stamp == on.stamp; }
    std::uint32_t NewSpot(int x, int y, int width, int height);
    void AddToShelf(std::uint32_t spot, std::uint32_t shelf);
    void FreeSpot(std::uint32_t spot);
    /// Frees every picture on the shelf, and those across it.
    void Forget(std::uint32_t shelf);

    std::uint32_t generation_ = 0, stamps_ = 0;
    std::uint64_t frame_ = 1;
    int top_ = 0;  // the free space above every shelf starts here
    std::vector<Shelf> shelves_;
    std::vector<Spot> spots_;
    std::vector<std::uint32_t> freeSpots_;
    std::vector<Upload> uploads_;
    AtlasSlot white_, blank_;
    std::unordered_map<std::uint32_t, Kept> kept_;
    std::size_t keptBytes_ = 0;
    std::uint32_t keptCount_ = 0;
    std::unordered_set<std::uint32_t> ahead_;      // the paintings under way, by the slot's `kept`
    bool askedAhead_ = false;                      // since the last Settle
    double paintedSeconds_ = 0;                    // in this frame
    double recentSeconds_ = 0, recentPixels_ = 0;  // of the latest paintings here, the older weighing less
    std::shared_ptr<Finished> finished_ = std::make_shared<Finished>();
};

Atlas& SharedAtlas();

}  // namespace engine
