/*
 * Checks what sprites paint from their JSON layers, and how the atlas finds room for pictures,
 * clears them, sets them aside and starts over. An AtlasSlot stands for one picture: Keep places
 * it if it isn't held, and calls the painter only when no pixels set aside can be sent instead, so
 * counting painters reveal what was lost. TakeUploads ends a frame. Pictures kept since the last
 * call belong to the current frame and may not be cleared for others; if they leave no room, the
 * atlas starts again and Generation changes. The order of Keep and TakeUploads is therefore part
 * of what is tested.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/Fields.h"
#include "engine/ui/Raster.h"
#include "engine/ui/Sprite.h"
#include "support/TestApp.h"

namespace engine {
namespace {

std::shared_ptr<Sprite> SpriteFrom(std::string_view name, std::string_view json) {
    Assets().Define(name, json);
    return Assets().Load<Sprite>(name);
}

TEST(Sprites, LayersArePaintedInOrderInTheOuterPalette) {
    test::TestApp app;
    // The box ends at y = 2 + 8.5 = 10.5, so row 10 is half covered and has an alpha of 0.5. The
    // ellipse, painted later, erases a hole around (10, 6).
    SpriteFrom("Base", R"({"size": 20, "palette": {"face": "#ff0000"}, "layers": [
        {"box": [2, 2, 16, 8.5], "color": "face"}, {"ellipse": [7, 3, 6, 6], "erase": true}]})");
    // This sprite has no layers of its own. It paints those of the included one, and its palette
    // wins, so the face is blue.
    const Raster raster = SpriteFrom("Blue", R"({"include": "Base", "palette": {"face": "#0000ff"}})")->Paint(20, 20);
    EXPECT_EQ(raster.At(4, 5), Vec4(0, 0, 1, 1));
    EXPECT_NEAR(raster.At(4, 10).a, 0.5, 0.01);
    EXPECT_EQ(raster.At(10, 6).a, 0);
    EXPECT_EQ(raster.At(4, 15).a, 0);
}

TEST(Sprites, APortraitShowsTheFrontOfAModel) {
    test::TestApp app;
    const auto portrait = SpriteFrom("Portrait", R"({"layers": [{"model": {"glow": 1, "parts": [
        {"shape": "box", "size": 0.4, "at": [0.25, 0, 1], "color": "#ff0000"}, {"shape": "box", "color": "#0000ff"}]}}]})");
    const Raster raster = portrait->Paint(40, 40);
    // The model faces the viewer, so its +x side falls on the left: the small red box at x = 0.25
    // covers column 10 of 40. It stands at z = 1, in front of the blue one.
    EXPECT_GT(raster.At(10, 20).r, 0.9f);
    EXPECT_GT(raster.At(30, 20).b, 0.9f);
}

TEST(Sprites, BadLayersAreRefused) {
    test::TestApp app;
    // The cases include a misspelt key, a polygon of one point, a file that doesn't exist and a
    // sprite that uses itself.
    for (const std::string layer : {R"({"bx": 1})", R"({"polygon": [[0, 0]]})", R"({"color": "none"})",
                                    R"({"png": "missing.png"})", R"({"sprite": "Bad0"})", R"({"star": [1]})"}) {
        EXPECT_THROW(SpriteFrom("Bad0", R"({"layers": [)" + layer + "]}"), LoadError) << layer;
        // Each case defines the same name, so each gets an app started afresh.
        app.Restart();
    }
}

Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint32_t>(width * height)}; }

TEST(Sprites, ArePaintedOnceASizeAndAgainWhenTheAtlasStartsOver) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    const auto coin = Assets().Load<Sprite>("ui/icons#Coin");
    // The three heights share one painted size, hence a single upload.
    for (const float height : {60.f, 62.f, 64.f}) coin->Region(height);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);

    // Pictures shown in one frame that fill the atlas on their own make it start again.
    const auto generation = atlas.Generation();
    coin->Region(64);
    std::vector<AtlasSlot> fillers(3);
    // A filler takes the full width with its edge, and a third of the height plus an edge. Three
    // of them are too tall together, and since this frame shows them all, nothing can be cleared
    // for the last one.
    for (AtlasSlot& slot : fillers) atlas.Keep(slot, [] { return Blank(Atlas::kWidth - 2, Atlas::kHeight / 3); });
    EXPECT_NE(atlas.Generation(), generation);
    coin->Region(64);
    EXPECT_EQ(atlas.TakeUploads().size(), 2u) << "the last filler, and the coin again";
}

TEST(Atlas, ClearsTheShelvesUnusedLongestWhenFullAndKeepsWhatTheFrameShows) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    atlas.Reset();
    atlas.keptBytes = 0;  // so that a cleared picture is painted again
    // A quarter of the height plus an edge: three fit with the flat picture, but a fourth doesn't.
    const auto tall = [] { return Blank(Atlas::kWidth - 2, Atlas::kHeight / 4); };
    const auto flat = [] { return Blank(Atlas::kWidth / 2, 20); };
    AtlasSlot old, shown, recent, small, newcomer;
    // The calls of TakeUploads put these in three frames, which gives their shelves an order of
    // age: first old, then shown and small, then recent.
    atlas.Keep(old, tall);
    atlas.TakeUploads();
    atlas.Keep(shown, tall);
    atlas.Keep(small, flat);
    atlas.TakeUploads();
    atlas.Keep(recent, tall);  // leaves less than a tall picture's room
    atlas.TakeUploads();

    const auto generation = atlas.Generation();
    // Showing this picture again protects its shelf, so the newcomer has to take that of the
    // oldest one.
    const AtlasRegion shownRegion = atlas.Keep(shown, tall);
    atlas.Keep(newcomer, tall);
    EXPECT_EQ(atlas.Generation(), generation) << "what this frame showed must hold";
    // Only the newcomer is sent; the picture shown again was already in place.
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);

    int repainted = 0;
    const auto counted = [&] {
        ++repainted;
        return tall();
    };
    EXPECT_EQ(atlas.Keep(shown, counted).lowerLeft, shownRegion.lowerLeft);
    atlas.Keep(recent, counted);
    atlas.Keep(newcomer, counted);
    EXPECT_EQ(repainted, 0) << "the shelf used longest ago goes first";
    atlas.TakeUploads();
    // Its shelf went to the newcomer, and nothing was set aside, so it must be painted. This frame
    // shows nothing yet, so room can be made without starting over.
    atlas.Keep(old, counted);
    EXPECT_EQ(repainted, 1) << "a cleared picture is painted again when next shown";
    EXPECT_EQ(atlas.Generation(), generation);
    atlas.TakeUploads();
}

TEST(Atlas, ClearsTheCheapestOfThePicturesUnseenForAWhile) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    atlas.Reset();
    atlas.keptBytes = 0;
    // A fifth of the height plus an edge: four shelves fit, and a fifth needs one of them cleared.
    const auto picture = [](int width) { return [width] { return Blank(width, Atlas::kHeight / 5); }; };
    AtlasSlot large, small, shown[2], newcomer;
    // Both are last seen in the same frame, so age can't decide between them, only the cost of
    // painting them again.
    atlas.Keep(large, picture(Atlas::kWidth - 2));
    atlas.Keep(small, picture(Atlas::kWidth / 4));
    // Keeps two shelves in use for 200 frames while the first two pictures go unseen.
    for (int frame = 0; frame < 200; ++frame) {
        for (AtlasSlot& slot : shown) atlas.Keep(slot, picture(Atlas::kWidth - 2));
        atlas.TakeUploads();
    }
    const auto generation = atlas.Generation();
    atlas.Keep(newcomer, picture(Atlas::kWidth - 2));
    int repainted = 0;
    const auto counted = [&] {
        ++repainted;
        return Blank(Atlas::kWidth - 2, Atlas::kHeight / 5);
    };
    atlas.Keep(large, counted);
    EXPECT_EQ(repainted, 0) << "the larger picture is dearer to paint again";
    EXPECT_EQ(atlas.Generation(), generation);
    atlas.TakeUploads();
}

TEST(Atlas, SetsLargePicturesAsideSoThatOneWhoseShelfWasClearedIsOnlySentAgain) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    // The side of a square with just the area from which pictures are set aside. One pixel less a
    // side falls below it.
    const int side = ToInt(std::sqrt(static_cast<float>(Atlas::kKeptArea)));
    const auto square = [](int width) { return [width] { return Blank(width, width); }; };
    AtlasSlot large, small;
    atlas.Keep(large, square(side));
    atlas.Keep(small, square(side - 1));
    atlas.TakeUploads();
    // Empties the shelves, so only what was set aside can be sent without painting.
    atlas.Reset();

    int painted = 0;
    const auto counted = [&](int width) {
        return [&, width] {
            ++painted;
            return Blank(width, width);
        };
    };
    atlas.Keep(large, counted(side));
    EXPECT_EQ(painted, 0);
    atlas.Keep(small, counted(side - 1));
    EXPECT_EQ(painted, 1) << "a small picture is cheap to paint again";
    // Both are sent again, though only one was painted.
    EXPECT_EQ(atlas.TakeUploads().size(), 2u);
}

/// Every pixel unlike its neighbours, so that it is set aside as it is.
Bitmap Noise(int width, int height) {
    Bitmap bitmap = Blank(width, height);
    // The factor is odd, so modulo 2^32 no two indices give the same pixel: there are no runs to
    // shorten.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = static_cast<std::uint32_t>(i) * 2654435761u;
    return bitmap;
}

/// Clear, with rings of colour and a band of noise: runs of every length, some longer than a run holds.
Bitmap Rings(int side) {
    Bitmap bitmap = Blank(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int distance = ToInt(std::hypot(x - side / 2, y - side / 2));
            // The band is the last seven rows of the left third: for a side of 300, rows 293 to
            // 299 and columns 0 to 99.
            const bool noisy = y > side - 8 && x < side / 3;
            // Colour lies between a quarter and a half of the side from the centre, 75 to 150 for
            // a side of 300, and changes every 8 pixels. The rest is clear.
            bitmap.pixels[y * side + x] = noisy ? static_cast<std::uint32_t>(x * 2654435761u ^ y)
                                          : distance < side / 4 || distance > side / 2
                                              ? 0u
                                              : 0xff000000u | static_cast<std::uint32_t>(distance / 8 * 0x010203);
        }
    }
    return bitmap;
}

TEST(Atlas, SetsALargePictureAsideInLessRoomThanItsPixelsAndSendsTheVeryPixelsAgain) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    constexpr int kSide = 300;  // a clear square is one run longer than a run can be
    // With the edge, 302 * 302 * 4 = 364,816 bytes. The bound is half of that, so a picture is
    // held only if it takes up less room than its pixels.
    const std::size_t bytes = (kSide + 2) * (kSide + 2) * sizeof(std::uint32_t);
    atlas.keptBytes = bytes / 2;  // less than any of the pictures' pixels
    struct Case {
        const char* name;
        Bitmap picture;
        bool ahead, heldAfter;
    };
    // Noise can't be shortened, so it exceeds the bound on its own and has to be painted again.
    // The others fit together.
    const std::vector<Case> cases = {{"rings painted ahead", Rings(kSide), true, true},
                                     {"clear", Blank(kSide, kSide), false, true},
                                     {"rings", Rings(kSide), false, true},
                                     {"noise", Noise(kSide, kSide), false, false}};
    std::vector<AtlasSlot> slots(cases.size());
    std::vector<Bitmap> sent;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Bitmap& picture = cases[i].picture;
        if (cases[i].ahead) {
            atlas.PaintAhead(slots[i], [&] { return picture; });
            // Waits for the worker before the loop goes on, as the painter refers to this round's
            // picture.
            atlas.Settle();
        }
        atlas.Keep(slots[i], [&] { return picture; });
        // Keeps the pixels as first sent, edge included, to compare with what is sent after the
        // reset.
        sent.push_back(std::move(atlas.TakeUploads().at(0).bitmap));
    }
    atlas.Reset();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(atlas.Holds(slots[i]), cases[i].heldAfter);
        bool painted = false;
        atlas.Keep(slots[i], [&] {
            painted = true;
            return cases[i].picture;
        });
        EXPECT_EQ(painted, !cases[i].heldAfter);
        const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].bitmap.width, sent[i].width);
        EXPECT_EQ(uploads[0].bitmap.height, sent[i].height);
        EXPECT_TRUE(uploads[0].bitmap.pixels == sent[i].pixels);
    }
}

TEST(Atlas, KeepsAsideNoMoreThanItsBoundAndLetsTheLeastLatelyShownGo) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    const int side = 256;
    // 258 * 258 * 4 = 266,256 bytes for each picture. The bound has room for three of the four.
    const std::size_t bytes = (side + 2) * (side + 2) * sizeof(std::uint32_t);
    atlas.keptBytes = bytes * 3;
    std::vector<AtlasSlot> slots(4);
    for (AtlasSlot& slot : slots) {
        // Noise takes its full size when set aside, so the count of pictures that fit is known.
        atlas.Keep(slot, [&] { return Noise(side, side); });
        atlas.TakeUploads();
    }
    atlas.Reset();

    std::vector<int> painted;
    // Goes from the last slot to the first. The index is unsigned, so it is tested before it is
    // lowered: the body sees 3, 2, 1, 0 and the loop ends there.
    for (std::size_t i = slots.size(); i-- > 0;) {
        atlas.Keep(slots[i], [&] {
            painted.push_back(static_cast<int>(i));
            return Noise(side, side);
        });
    }
    EXPECT_THAT(painted, ::testing::ElementsAre(0)) << "the first was shown least lately, and no room was left for it";
    atlas.TakeUploads();
}

// A square of 62 pixels with an edge of one on each side, so that the cells fill the shelves
// without gaps.
constexpr int kCell = 64;  // pixels, with the edge
constexpr int kColumns = Atlas::kWidth / kCell, kRows = Atlas::kHeight / kCell;

/// An atlas filled by squares on shelves of their height, row by row; none may be set aside.
std::vector<AtlasSlot> FilledWithSquares(Atlas& atlas) {
    atlas.Reset();
    atlas.keptBytes = 0;
    // The slots are in the order of placing, so the square at a row and column is cells[row *
    // kColumns + column]. The tests rely on this.
    std::vector<AtlasSlot> cells(kColumns * kRows);
    for (AtlasSlot& cell : cells) atlas.Keep(cell, [] { return Blank(kCell - 2, kCell - 2); });
    // Ends the frame, so that the squares don't count as shown in the next one and may be cleared.
    atlas.TakeUploads();
    return cells;
}

// The y of a region grows downwards, so its lower left corner has the larger y and the comparisons
// of y are the other way round. Regions that only touch don't overlap.
bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.lowerLeft.x < b.upperRight.x && b.lowerLeft.x < a.upperRight.x && a.upperRight.y < b.lowerLeft.y &&
           b.upperRight.y < a.lowerLeft.y;
}

TEST(Atlas, PutsALargePictureBesideTheFramesSmallOnesSpreadOverEveryRunOfShelves) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    std::vector<AtlasSlot> cells = FilledWithSquares(atlas);
    int repainted = 0;
    const auto cell = [&] {
        ++repainted;
        return Blank(kCell - 2, kCell - 2);
    };
    // One square on every fourth shelf at the left, so that no run of shelves that the frame leaves unused is as
    // tall as the picture, though the frame uses a hundredth of the atlas.
    const auto generation = atlas.Generation();
    std::vector<AtlasRegion> shown;
    // Between these shelves three are unused: 3 * 64 = 192 pixels, too low for the 402 that the
    // picture needs with its edge.
    for (int row = 0; row < kRows; row += 4) shown.push_back(atlas.Keep(cells[row * kColumns], cell));
    AtlasSlot large;
    const AtlasRegion region = atlas.Keep(large, [] { return Blank(400, 400); });
    EXPECT_EQ(atlas.Generation(), generation) << "the frame's pictures leave room beside them";
    for (const AtlasRegion& other : shown) EXPECT_FALSE(Overlap(region, other));
    // The squares that the frame had shown before the large picture came must still be there.
    for (int row = 0; row < kRows; row += 4) atlas.Keep(cells[row * kColumns], cell);
    EXPECT_EQ(repainted, 0);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);

    const auto lost = std::ranges::count_if(cells, [&](const AtlasSlot& other) { return !atlas.Holds(other); });
    EXPECT_GT(lost, 0) << "the squares under the picture are painted again when next shown";
    // 402 pixels touch at most 400 / 64 + 2 = 8 cells each way, so up to 64 squares may be lost.
    EXPECT_LE(lost, (400 / kCell + 2) * (400 / kCell + 2)) << "and only those";
}

TEST(Atlas, APictureAcrossShelvesKeepsThemWhileShownAndIsPaintedAgainOnceAnyOfThemIsCleared) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    std::vector<AtlasSlot> cells = FilledWithSquares(atlas);
    const auto cell = [] { return Blank(kCell - 2, kCell - 2); };
    // Shows all the squares from the given row to the last, which makes their shelves newer or
    // protects them in this frame.
    const auto showRows = [&](int from) {
        for (int i = from * kColumns; i < kRows * kColumns; ++i) atlas.Keep(cells[i], cell);
    };
    // As in the test before, squares on every fourth shelf leave no run of shelves free, so the
    // large picture has to lie across shelves beside them.
    for (int row = 0; row < kRows; row += 4) atlas.Keep(cells[row * kColumns], cell);
    int painted = 0;
    const auto large = [&] {
        ++painted;
        return Blank(400, 400);
    };
    AtlasSlot across, wide[2];
    const auto wideBitmap = [] { return Blank(Atlas::kWidth - 2, kCell - 2); };
    // 402 pixels cover six shelves of 64, which make 384, and 18 pixels of a seventh.
    atlas.Keep(across, large);  // over the first seven shelves
    atlas.TakeUploads();
    // From row 7 on the squares are now newer than those of rows 0 to 6, which lie under or beside
    // the picture.
    showRows(7);
    atlas.TakeUploads();

    // Shown, it keeps every shelf under it, though those were seen longer ago than the one free of it.
    const auto generation = atlas.Generation();
    const AtlasRegion region = atlas.Keep(across, large);
    // With rows 8 and below shown, and rows 0 to 6 held by the picture, row 7 is the only shelf
    // that can be cleared for one of full width.
    showRows(8);
    EXPECT_FALSE(Overlap(atlas.Keep(wide[0], wideBitmap), region));
    EXPECT_TRUE(atlas.Holds(across));
    atlas.TakeUploads();

    // Unseen, the first shelf under it is cleared, and it is painted again.
    atlas.Keep(wide[1], wideBitmap);
    atlas.TakeUploads();
    atlas.Keep(across, large);
    // Losing one of its seven shelves costs the picture its place, and as nothing is set aside it
    // is painted a second time.
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(atlas.Generation(), generation);
    atlas.TakeUploads();
}

TEST(Atlas, StartsAgainWhenTheFramesOwnPicturesLeaveNoRoomForOne) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    std::vector<AtlasSlot> cells = FilledWithSquares(atlas);
    const auto cell = [] { return Blank(kCell - 2, kCell - 2); };
    // Squares every 384 pixels across, on every fourth shelf: no gap in any run of shelves is 402 pixels wide.
    const auto generation = atlas.Generation();
    for (int row = 0; row < kRows; row += 4) {
        // Between two squares on a shelf five cells are free: 5 * 64 = 320 pixels. The unused
        // shelves between are 192 high, so the picture fits neither way.
        for (int column = 0; column < kColumns; column += 6) atlas.Keep(cells[row * kColumns + column], cell);
    }
    AtlasSlot large;
    atlas.Keep(large, [] { return Blank(400, 400); });
    EXPECT_NE(atlas.Generation(), generation);
    // Starting again also drops the squares this frame had shown, and they aren't sent until they
    // are kept again.
    EXPECT_EQ(atlas.TakeUploads().size(), 1u) << "only what came after starting again";
}

TEST(Atlas, LeavesAPaintingThatItsTimeWouldNotCoverToBeDoneAheadAndPaintsTheFirstOfEachFrame) {
    test::TestApp app;
    Atlas& atlas = SharedAtlas();
    atlas.paintingSeconds = 0.010;
    constexpr int kSide = 20;
    // Waits by the clock without sleeping, so that a painting of 400 pixels has a known least
    // cost.
    const auto slow = [] {
        // 4 ms or more: about 10 microseconds a pixel
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
        while (std::chrono::steady_clock::now() < until) {
        }
        return Blank(kSide, kSide);
    };
    AtlasSlot first;
    atlas.Keep(first, slow);
    // One pixel at about 10 microseconds fits easily into the time that is left.
    EXPECT_TRUE(atlas.MayPaintNow(1));
    EXPECT_FALSE(atlas.MayPaintNow(4 * kSide * kSide)) << "it would take about 16 ms more, though 6 ms are left";
    atlas.TakeUploads();
    // 16 ms is more than a whole frame's 10 ms. It is allowed only because nothing has been
    // painted in this frame, or a picture this dear would never be painted here.
    EXPECT_TRUE(atlas.MayPaintNow(4 * kSide * kSide));
}

}  // namespace
}  // namespace engine
