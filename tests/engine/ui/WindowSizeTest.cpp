/*
 * Lays out one screen in windows of several shapes and checks where its nodes end up and which of
 * them a point hits. The same nodes are kept while the window changes, so each round also shows
 * that nothing of the previous size lingers. Expected values are worked out from the window size
 * and the scale instead of being read back from the canvas. Points are chosen just inside and just
 * outside the edges, so that drawing and hit testing have to agree.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// A bar across the top with a badge in its corner, a row of three icons in the middle and a button at the bottom,
/// laid out on the usual reference of 1080 by 1920 units.
constexpr std::string_view kScreen = R"({"components": {"Canvas": {}}, "children": [
    {"name": "Bar", "components": {"UiRect": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "size": [0, 200]},
                                   "Image": {}}},
    {"name": "Badge", "position": [-20, -20], "components": {"UiRect": {"anchor": 1, "pivot": 1, "size": 100},
                                                             "Image": {}}},
    {"name": "Row", "components": {"UiRect": {"size": [0, 120]}, "Layout": {"spacing": [30, 0], "fitContent": true}},
     "children": [{"name": "Icon0", "components": {"UiRect": {"size": 120}, "Image": {}}},
                  {"name": "Icon1", "components": {"UiRect": {"size": 120}, "Image": {}}},
                  {"name": "Icon2", "components": {"UiRect": {"size": 120}, "Image": {}}}]},
    {"name": "Play", "position": [0, 100], "components": {"UiRect": {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                                                     "size": [400, 150]},
                                                          "Image": {}, "Button": {}}}]})";

// Compares within a hundredth of a pixel, because scales such as 333 / 1080 are not exact in
// floating point. The node's name is added to a failure, as many nodes pass through here.
void ExpectRect(const Node& node, Rect expected) {
    const Rect actual = node.Get<UiRect>()->ScreenRect();
    constexpr float kPixel = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kPixel) << node.name;
    EXPECT_NEAR(actual.y, expected.y, kPixel) << node.name;
    EXPECT_NEAR(actual.width, expected.width, kPixel) << node.name;
    EXPECT_NEAR(actual.height, expected.height, kPixel) << node.name;
}

TEST(WindowSizeTest, LayoutAndHitTestsFollowTheWindowAtEverySize) {
    test::TestApp app;
    Node& screen = app.Spawn(kScreen);
    Node &bar = *screen.Find("Bar"), &badge = *screen.Find("Badge"), &play = *screen.Find("Play");
    int clicks = 0;
    play.Get<Button>()->OnClick.Subscribe(&play, [&] { ++clicks; });

    for (const Vec2 window :
         {Vec2(540, 960), Vec2(1080, 1920), Vec2(720, 1600), Vec2(1080, 1080), Vec2(1920, 1080), Vec2(333, 777)}) {
        SCOPED_TRACE(fmt::format("{} by {}", window.x, window.y));
        Screen().size = window;
        // A frame has to run after the resize, before rectangles and hits are looked at.
        app.Frames();
        // The tighter side decides: 1920 by 1080 gives min(1.78, 0.5625) = 0.5625, and the spare
        // width goes to the space between the anchored nodes.
        const float s = std::min(window.x / 1080, window.y / 1920);  // pixels to a unit
        const float w = window.x, h = window.y;

        ExpectRect(bar, {0, h - 200 * s, w, 200 * s});
        // The badge is 100 wide and 20 in from the corner, so it begins 120 units before the edge.
        // At 540 by 960 that is x 480, y 900 and a size of 50.
        ExpectRect(badge, {w - 120 * s, h - 120 * s, 100 * s, 100 * s});
        ExpectRect(play, {w / 2 - 200 * s, 100 * s, 400 * s, 150 * s});
        for (int i = 0; i < 3; ++i) {
            // Three icons of 120 and two gaps of 30 make a row of 420, which starts 210 left of
            // the middle and repeats every 150. Icon1 therefore covers -60 to 60 and Icon2 covers
            // 90 to 210.
            ExpectRect(*screen.Find(fmt::format("Row/Icon{}", i)),
                       {w / 2 + (static_cast<float>(i) * 150 - 210) * s, h / 2 - 60 * s, 120 * s, 120 * s});
        }

        // The later sibling lies on top; nothing lies where no image is.
        EXPECT_EQ(UiNodeAt({w - 70 * s, h - 70 * s}), &badge);
        EXPECT_EQ(UiNodeAt({w / 2, h - 10 * s}), &bar);
        // The button's lower edge is at 100 units and its left edge 200 left of the middle, so
        // these three points lie one unit to either side of an edge.
        EXPECT_EQ(UiNodeAt({w / 2, 101 * s}), &play);
        EXPECT_EQ(UiNodeAt({w / 2, 99 * s}), nullptr);
        EXPECT_EQ(UiNodeAt({w / 2 - 201 * s, 175 * s}), nullptr);
        EXPECT_EQ(UiNodeAt({w / 2 + 30 * s, h / 2}), screen.Find("Row/Icon1"));
        EXPECT_EQ(UiNodeAt({w / 2 + 100 * s, h / 2}), screen.Find("Row/Icon2"));
        EXPECT_EQ(UiNodeAt({w / 2 + 75 * s, h / 2}), nullptr);  // between two icons
        // The icons reach 60 units above the middle, so 70 is just past them.
        EXPECT_EQ(UiNodeAt({w / 2, h / 2 + 70 * s}), nullptr);

        // Clicks add up over all the windows, so each round compares with the count it started
        // from.
        const int before = clicks;
        // The button reaches 200 to the right and up to 250, so this is just inside its upper
        // right corner.
        app.Tap({w / 2 + 190 * s, 240 * s});
        EXPECT_EQ(clicks, before + 1);
        app.Tap({w / 2, 60 * s});
        EXPECT_EQ(clicks, before + 1);
    }
}

TEST(WindowSizeTest, ACanvasWithAnotherReferenceScalesByItsOwn) {
    test::TestApp app;
    Node& canvas = app.Spawn(R"({"components": {"Canvas": {"referenceSize": [100, 100]}},
        "children": [{"components": {"UiRect": {"stretch": true}, "Image": {}}}]})");
    for (const Vec2 window : {Vec2(540, 960), Vec2(200, 50)}) {
        Screen().size = window;
        app.Frames();
        // The reference is square, so the shorter side decides: 540 / 100 = 5.4, then 50 / 100 =
        // 0.5. The stretched child still has to cover the whole window, including the part beyond
        // the reference square.
        EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->Scale(), std::min(window.x, window.y) / 100);
        ExpectRect(*canvas.Children()[0], {0, 0, window.x, window.y});
    }
}

}  // namespace
}  // namespace engine
