#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/core/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/Raster.h"
#include "engine/ui/Sprite.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// The pixels are value-initialized, so they are all zero.
Bitmap EmptyPicture(int width, int height) { return {width, height, std::vector<std::uint32_t>(width * height)}; }

// An upload has an edge of one pixel on each side, so a picture 300 wide arrives as 302 and is
// listed as 300. Reading the widths also takes the uploads, which ends the frame.
std::vector<int> AheadUploadWidths(Atlas& atlas) {
    std::vector<int> widths;
    for (const Atlas::Upload& upload : atlas.TakeUploads()) widths.push_back(upload.bitmap.width - 2);
    return widths;
}

constexpr int kSide = 256;  // of the large paintings

/// Bounds the paintings set aside to two of kSide.
void KeepTwoPaintings(Atlas& atlas) { atlas.keptBytes = (kSide + 2) * (kSide + 2) * sizeof(std::uint32_t) * 2; }

// Exact comparison is meant: two regions are the same only if they are the same place in the
// atlas.
bool SameRegion(const AtlasRegion& a, const AtlasRegion& b) {
    return a.lowerLeft == b.lowerLeft && a.upperRight == b.upperRight;
}

TEST(PaintingAhead, OfASmallPictureIsHandedOverOnceTakenInAndOfALargeOneSetAside) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    // Sides in pixels: under and over the area that is set aside.
    for (const auto& [side, setAside] : {std::pair{16, false}, std::pair{kSide, true}}) {
        AtlasSlot slot;
        atlas.PaintAhead(slot, [side] { return EmptyPicture(side, side); });
        EXPECT_TRUE(atlas.Settle());
        // The finished painting is placed here, so this painter of a single pixel is not needed.
        atlas.Keep(slot, [] { return EmptyPicture(1, 1); });
        atlas.Reset();  // as when the atlas starts over: only a painting set aside is still held
        EXPECT_EQ(atlas.Holds(slot), setAside) << side << " pixels a side";
    }
}

TEST(PaintingAhead, IsDoneOnceOnAWorkerAndPlacedWithNoPaintingOnceTakenIn) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    AtlasSlot slot;
    // The worker changes both of these. The count is atomic, and the thread's id is read here only
    // after Settle has waited for the painting.
    std::atomic<int> painted = 0;
    std::thread::id painter;
    const auto paint = [&] {
        ++painted;
        painter = std::this_thread::get_id();
        return EmptyPicture(300, 200);
    };
    atlas.PaintAhead(slot, paint);
    atlas.PaintAhead(slot, paint);
    // Both hold even if the worker has finished by now: a painting is held only once Settle or
    // TakeUploads has taken it in.
    EXPECT_TRUE(atlas.IsPaintingAhead(slot));
    EXPECT_FALSE(atlas.Holds(slot));

    EXPECT_TRUE(atlas.Settle());
    EXPECT_EQ(painted, 1) << "a painting under way is not started twice";
    EXPECT_NE(painter, std::this_thread::get_id());
    EXPECT_TRUE(atlas.Holds(slot));
    EXPECT_FALSE(atlas.IsPaintingAhead(slot));
    atlas.PaintAhead(slot, paint);
    EXPECT_FALSE(atlas.Settle()) << "nor one that the atlas holds";

    bool paintedHere = false;
    atlas.Keep(slot, [&] {
        paintedHere = true;
        return EmptyPicture(1, 1);
    });
    EXPECT_FALSE(paintedHere);
    // 300 is the width of the worker's painting; the painter given to Keep would have sent 1.
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(300));
}

TEST(PaintingAhead, IsHarmlessWhenItsSlotIsGoneOrItsAtlasStartedOverOrIsGone) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    KeepTwoPaintings(atlas);
    {
        // These slots end with the block, while their paintings may still be under way.
        std::vector<AtlasSlot> gone(3);
        for (AtlasSlot& slot : gone) atlas.PaintAhead(slot, [] { return EmptyPicture(kSide, kSide); });
    }
    atlas.Settle();
    AtlasSlot slot;
    // Four paintings now compete for room for two. This is the only one whose slot still exists.
    atlas.PaintAhead(slot, [] { return EmptyPicture(kSide, kSide); });
    atlas.Reset();
    atlas.Settle();
    atlas.TakeUploads();
    EXPECT_TRUE(atlas.Holds(slot)) << "set aside last, the paintings that nobody took in going first";
    // The width of kSide, not 1, shows that the painting set aside was sent rather than a new one
    // made.
    atlas.Keep(slot, [] { return EmptyPicture(1, 1); });
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(kSide));

    // An atlas that ends before its painting is done.
    std::promise<void> go;
    // The worker waits on this until the atlas is gone. The painter holds its own copy, so it
    // refers to nothing in the block below.
    std::shared_future<void> started = go.get_future().share();
    {
        // Declared first, the atlas is destroyed after its slot. It must not wait there for the
        // worker, which is released only after the block: the test would hang.
        Atlas own;
        AtlasSlot ownSlot;
        own.PaintAhead(ownSlot, [started] {
            started.wait();
            return EmptyPicture(kSide, kSide);
        });
    }
    go.set_value();
}

TEST(PaintingAhead, WaitsForItsOwnerPastTheBoundAndIsSettledEvenWhenTakenInByTheFrame) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    KeepTwoPaintings(atlas);
    std::vector<AtlasSlot> slots(4);
    // Four paintings are twice what the bound allows, yet none may go before its owner has asked
    // for it.
    for (AtlasSlot& slot : slots) atlas.PaintAhead(slot, [] { return EmptyPicture(kSide, kSide); });
    EXPECT_TRUE(atlas.Settle());
    atlas.TakeUploads();
    for (const AtlasSlot& slot : slots) EXPECT_TRUE(atlas.Holds(slot)) << "its owner has not come for it yet";

    // Taken in at the end of a frame that showed a stand-in, before anyone settled.
    AtlasSlot late;
    atlas.PaintAhead(late, [] { return EmptyPicture(kSide, kSide); });
    // Settle is left out here on purpose: TakeUploads has to take the painting in by itself,
    // however many frames that needs.
    while (!atlas.Holds(late)) {
        atlas.TakeUploads();
        std::this_thread::yield();
    }
    // Settle still reports that painting, once, though it has nothing left to wait for. The second
    // call has no news.
    EXPECT_TRUE(atlas.Settle()) << "the frame is emitted again";
    EXPECT_FALSE(atlas.Settle());
}

std::shared_ptr<Sprite> LargeRedSprite() {
    Assets().Define("Large", R"({"size": 100, "layers": [{"box": [0, 0, 100, 100], "color": "#ff0000"}]})");
    return Assets().Load<Sprite>("Large");
}

TEST(PaintingAhead, ALargeSpriteAtANewSizeShowsAnotherSizeOfItUntilItsOwnPaintingIsDone) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    const auto sprite = LargeRedSprite();
    const SizeBucket wanted = SizeBucket::For(400, 730, 2);
    const int large = wanted.Pixels(), quarter = SizeBucket{wanted.index - SizeBucket::kQuarter}.Pixels();

    const AtlasRegion standIn = sprite->Region(400);
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(quarter)) << "none held: a quarter painted now";
    EXPECT_TRUE(SameRegion(sprite->Region(400), standIn));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::IsEmpty());

    // Waits for the large painting and ends the frame. It is placed only when Region asks for it
    // again, so its upload shows up after that call.
    atlas.Settle();
    atlas.TakeUploads();
    const AtlasRegion own = sprite->Region(400);
    EXPECT_FALSE(SameRegion(own, standIn));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(large)) << "its own, painted on a worker";

    // Another large size: the nearest one held stands in, a larger one first.
    sprite->Region(160);
    atlas.Settle();
    atlas.TakeUploads();
    // 280 lies between the 160 and the 400 asked for before, and the region has to be that of the
    // 400.
    EXPECT_TRUE(SameRegion(sprite->Region(280), own));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::IsEmpty());
    // Takes in the painting for 280, so that the last Settle below speaks only of the small size.
    atlas.Settle();

    // A small size is painted at once.
    sprite->Region(60);
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(SizeBucket::For(60, 730, 2).Pixels()));
    EXPECT_FALSE(atlas.Settle());
}

TEST(PaintingAhead, ASmallPictureIsPaintedAheadOnceTheFrameHasSpentItsTimeForPainting) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    // Nearly no time: the first picture of a frame is still painted, and then the time is spent.
    atlas.paintingSeconds = 1e-9;  // one painting spends it
    const auto sprite = LargeRedSprite();
    const int first = SizeBucket::For(60, 730, 2).Pixels(), second = SizeBucket::For(90, 730, 2).Pixels();

    const AtlasRegion painted = sprite->Region(60);
    const AtlasRegion standIn = sprite->Region(90);
    EXPECT_TRUE(SameRegion(standIn, painted)) << "the size painted in this frame stands in";
    EXPECT_TRUE(atlas.Settle()) << "the other is painted ahead";
    // The second painting is finished but not yet placed, so only the first is sent.
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(first));
    EXPECT_FALSE(SameRegion(sprite->Region(90), painted));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(second)) << "placed in the next frame, not painted";

    // Each frame has time of its own: the next one paints its first picture itself.
    sprite->Region(30);
    // Nothing was left to a worker, so the picture was painted in the frame itself.
    EXPECT_FALSE(atlas.Settle());
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::ElementsAre(SizeBucket::For(30, 730, 2).Pixels()));

    // A picture of which no size is held shows nothing until its painting comes.
    Assets().Define("Small", R"({"size": 10, "layers": [{"box": [0, 0, 10, 10], "color": "#00ff00"}]})");
    const auto small = Assets().Load<Sprite>("Small");
    // Spends the time of this frame, so that the other sprite below can't be painted in it.
    sprite->Region(45);
    EXPECT_TRUE(SameRegion(small->Region(40), atlas.Blank()));
    EXPECT_TRUE(atlas.Settle());
    atlas.TakeUploads();
    EXPECT_FALSE(SameRegion(small->Region(40), atlas.Blank()));
}

TEST(PaintingAhead, APortraitOrEmojiIsPaintedOnAWorkerAsItWouldBeHere) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    Assets().Define("Framed", R"({"size": 100, "layers": [{"model": {"parts": [{"shape": "box", "color": "#0000ff"}]},
        "in": [0, 0, 50, 100]}, {"emoji": "🎁", "in": [50, 0, 50, 100]}]})");
    const auto framed = Assets().Load<Sprite>("Framed");
    framed->Region(300);
    // The glyphs and faces that the worker reads are looked up here meanwhile.
    DrawList list;
    // Emoji, accented and Greek letters make this thread look up glyphs while the worker paints.
    // The gift emoji is wanted by both.
    for (const char* text : {"Gift 🎁 ü", "Ωμέγα 😍", "🎁🎁"}) EmitText(list, text, {.size = 30}, {.box = {0, 0, 500, 80}});
    atlas.Settle();
    atlas.TakeUploads();
    framed->Region(300);
    const auto uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    const SizeBucket bucket = SizeBucket::For(300, 370, 2);
    // The same picture painted on this thread, to be compared pixel by pixel.
    const Bitmap here = framed->Paint(bucket.Pixels(), bucket.Pixels()).ToBitmap();
    const Bitmap& ahead = uploads[0].bitmap;
    ASSERT_EQ(ahead.width, here.width + 2);
    for (int y = 0; y < here.height; ++y) {
        for (int x = 0; x < here.width; ++x) {
            // The edge shifts the upload by one pixel each way: (0, 0) here is (1, 1) there.
            ASSERT_EQ(ahead.pixels[(y + 1) * ahead.width + x + 1], here.pixels[y * here.width + x]) << x << ", " << y;
        }
    }
}

struct EmittedAheadGlyph {
    AtlasRegion region;
    Vec2 middle, size;  // on the screen
};

// Reads the first four vertices as one quad, with 0 and 2 at opposite corners. The text must
// therefore be a single glyph: of a longer one only the first would be measured.
EmittedAheadGlyph EmitAheadGlyph(std::string_view text, float size) {
    DrawList list;
    EmitText(list, text, {.size = size}, {.box = {0, 0, 1000, 1000}});
    const auto& v = list.vertices;
    return {{v[0].uv, v[2].uv}, Vec2(v[2].position + v[0].position) / 2.f, Vec2(v[2].position - v[0].position)};
}

TEST(PaintingAhead, ALargeGlyphShowsAnotherSizeOfItsPaintingInItsPlaceUntilItsOwnIsDone) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    const EmittedAheadGlyph standIn = EmitAheadGlyph("W", 250);
    const auto uploads = AheadUploadWidths(atlas);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_LT(uploads[0], 100) << "a quarter of the size painted now";

    atlas.Settle();
    atlas.TakeUploads();
    const EmittedAheadGlyph own = EmitAheadGlyph("W", 250);
    EXPECT_FALSE(SameRegion(own.region, standIn.region));
    const auto painted = AheadUploadWidths(atlas);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_GT(painted[0], 150);
    // In its place; its margin of empty pixels is wider, in ems.
    EXPECT_LT(glm::length(own.middle - standIn.middle), 2);
    // The tolerance is 250 * 4 / 64, about 15.6 pixels, for the wider margin of the smaller
    // painting.
    EXPECT_NEAR(own.size.x, standIn.size.x, 250 * 4 / 64.f);
    EXPECT_NEAR(own.size.y, standIn.size.y, 250 * 4 / 64.f);

    const EmittedAheadGlyph nearest = EmitAheadGlyph("W", 200);
    EXPECT_TRUE(SameRegion(nearest.region, own.region)) << "the nearest size held";
    // The same region is drawn on a smaller quad: 200 / 250, or 0.8 of the width.
    EXPECT_NEAR(nearest.size.x, own.size.x * 200 / 250, 1);
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::IsEmpty());
    EXPECT_TRUE(atlas.Settle());
}

TEST(PaintingAhead, AGlyphAtTheSizeNextToOneHeldShowsThatOneUntilItsOwnIsPaintedAhead) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    // One step and three steps up from the first size. The last is two steps from its nearest
    // neighbour, so no size next to it is ever held.
    const SizeBucket first = SizeBucket::For(20, 1000), next{first.index + 1}, far{first.index + 3};
    const EmittedAheadGlyph held = EmitAheadGlyph("W", static_cast<float>(first.Pixels()));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::SizeIs(1)) << "nothing held: painted in the frame";

    // As a text grows.
    const EmittedAheadGlyph growing = EmitAheadGlyph("W", static_cast<float>(next.Pixels()));
    EXPECT_TRUE(SameRegion(growing.region, held.region));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::IsEmpty());
    // True because the size that was asked for has been painted on a worker.
    EXPECT_TRUE(atlas.Settle());
    atlas.TakeUploads();
    EXPECT_FALSE(SameRegion(EmitAheadGlyph("W", static_cast<float>(next.Pixels())).region, held.region));
    atlas.TakeUploads();

    // A size with none held next to it is painted in the frame, as before.
    EmitAheadGlyph("W", static_cast<float>(far.Pixels()));
    EXPECT_THAT(AheadUploadWidths(atlas), ::testing::SizeIs(1));
    EXPECT_FALSE(atlas.Settle());
}

}  // namespace
}  // namespace engine
