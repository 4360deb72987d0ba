/*
 * Checks layout, hit testing, scrolling, text and the debug console by spawning nodes from JSON
 * into a test app and feeding it pointer and key events. Expected rectangles are in pixels with y
 * running up from the bottom left corner. At the starting window of 540 by 960 the screen canvas
 * has a scale of 0.5, so a JSON size of 200 is expected as 100 pixels. GoogleTest builds a new
 * fixture for each test, so the click counter starts at 0 and the counts within a test are running
 * totals.
 */
#include <gmock/gmock.h>

#include "engine/camera/Camera.h"
#include "engine/console/Console.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollSnap.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// A screen canvas on which a unit is half a pixel.
class UiCanvas : public testing::Test {
protected:
    explicit UiCanvas(bool debug = false) : app({}, debug) {}

    Node& Add(std::string_view json) { return app.Spawn(json, &canvas); }
    static Rect PixelsOf(const Node* node) { return node->Get<UiRect>()->ScreenRect(); }
    void CountClicks(const Node* node) {
        node->Get<Button>()->OnClick.Subscribe(node, [this] { ++clicks; });
    }

    test::TestApp app;
    // Members are initialised in the order of their declaration, so the app has to stay above the
    // canvas that is spawned from it.
    Node& canvas = app.Spawn(R"({"components": {"Canvas": {}}})");
    const Vec2 middle{270, 480};
    int clicks = 0;
};

TEST_F(UiCanvas, AnchorsHoldRightAfterAResizeOrACopy) {
    Node& strip = Add(R"({"components": {"UiRect": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": 1, "size": [0, 200]}},
        "children": [{"name": "Icon", "position": [20, 0, 0],
                      "components": {"UiRect": {"anchor": 0, "pivot": 0, "size": 100}}}]})");
    EXPECT_EQ(PixelsOf(&strip), (Rect{0, 860, 540, 100}));
    // The scale goes from 0.5 to min(1440 / 1080, 1920 / 1920) = 1, so the strip now starts at
    // 1920 - 200 = 1720 and the icon keeps its 20 units from the strip's left edge. The copy hangs
    // from the canvas instead, so the same anchor puts it at y 0.
    Screen().size = {1440, 1920};
    EXPECT_EQ(PixelsOf(strip.Find("Icon")), (Rect{20, 1720, 100, 100}));
    EXPECT_EQ(PixelsOf(&strip.Find("Icon")->Copy(&canvas)), (Rect{20, 0, 100, 100}));
}

TEST_F(UiCanvas, LayoutFillsRowsWithTheActiveChildren) {
    Node& grid = Add(R"({"components": {"UiRect": {}, "Layout": {"columns": 2, "spacing": 20, "fitContent": true}}})");
    for (int i = 0; i < 4; ++i) app.Spawn(R"({"components": {"UiRect": {"size": 100, "anchor": [0, 1]}}})", &grid);
    // The hidden child gives up its cell. The other three fill two columns of 50 pixels with a gap
    // of 10, which makes the grid 110 pixels square around the middle: child 2 moves up to x 215 +
    // 60 = 275 in the top row, and child 3 starts the lower row at 215, 425.
    grid.Children()[1]->SetActive(false);
    EXPECT_EQ(PixelsOf(grid.Children()[2]), (Rect{275, 485, 50, 50}));
    EXPECT_EQ(PixelsOf(grid.Children()[3]), (Rect{215, 425, 50, 50}));
    EXPECT_EQ(PixelsOf(&grid), (Rect{215, 425, 110, 110}));
}

TEST_F(UiCanvas, AClickNeedsPressAndReleaseOnAnUncoveredButton) {
    CountClicks(&Add(R"({"include": "ui/kit#Button"})"));
    app.Tap(middle);
    EXPECT_EQ(clicks, 1);
    app.Press(middle);
    // The pointer leaves the button before the release, so this press adds no click.
    app.MoveTo({5, 5});
    app.Release();
    Node& cover = Add(R"({"include": "ui/kit#Dimmer", "components": {"CanvasGroup": {}}})");
    app.Tap(middle);
    EXPECT_EQ(clicks, 1);
    // A cover with alpha 0 lets the pointer through to the button below it.
    cover.Get<CanvasGroup>()->alpha = 0;
    app.Tap(middle);
    EXPECT_EQ(clicks, 2);
    canvas.Add<CanvasGroup>().interactable = false;
    app.Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiCanvas, AMaskClipsDrawingAndPointerAlike) {
    Node& mask = Add(R"({"components": {"UiRect": {"size": 100}, "Mask": {}},
        "children": [{"components": {"UiRect": {"size": 400}, "Image": {}}}]})");
    EXPECT_EQ(UiNodeAt(middle), mask.Children()[0]);
    // The mask spans 245 to 295 across and 455 to 505 up. The point 310, 520 is outside it but
    // still inside the 200 pixel child, so a hit here would mean that the mask is ignored.
    EXPECT_EQ(UiNodeAt(middle + 40.f), nullptr);
    DrawList list;
    EmitUi(list, nullptr);
    EXPECT_EQ(list.batches.front().clip, PixelsOf(&mask));
}

TEST_F(UiCanvas, AWorldCanvasIsPressedWhereTheCameraShowsIt) {
    const Camera& camera = *app.Spawn(R"({"components": {"Camera": {}}})").Get<Camera>();
    Node& sign = app.Spawn(R"({"position": [1, 2, 10], "rotation": [0, 30, 0], "scale": 0.005,
        "components": {"Canvas": {"world": true}}, "children": [{"include": "ui/kit#Button"}]})");
    CountClicks(sign.Children()[0]);
    // This tap has to miss: the button would be hit here if the world canvas were laid out over
    // the screen like the other one.
    app.Tap(middle);
    app.Tap(camera.WorldToScreen(sign.Position()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiCanvas, ADragThatStartsOnAButtonTurnsThePage) {
    auto& pages = *Add(R"({"components": {"UiRect": {"size": 800}, "ScrollSnap": {"content": "Pages"}},
        "children": [{"name": "Pages", "children": [{"include": "ui/kit#Button"}, {"include": "ui/kit#Button"}]}]})")
                       .Get<ScrollSnap>();
    CountClicks(pages.content->Children()[0]);
    app.Frames();
    app.Press(middle);
    // The view is 400 pixels wide, so a quarter of its width is enough to turn the page. The same
    // drag takes the click away from the button it began on.
    app.MoveTo(middle - Vec2(100, 0));
    app.Release();
    app.Advance(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(pages.TargetPanel(), 1);
    EXPECT_EQ(PixelsOf(pages.content->Children()[1]).Center(), middle);
}

TEST_F(UiCanvas, AnInputFieldEditsWholeCharactersOnceFocused) {
    auto& field = *Add(R"({"include": "ui/kit#InputField", "set": {"InputField.characterLimit": 4}})").Get<InputField>();
    std::string submitted;
    field.OnSubmit.Subscribe(&field, [&] { submitted = field.text; });
    // Nothing has focus yet, so this text must not turn up in the field.
    Input().Push(TextEvent{"lost"});
    app.Frames();
    app.Tap(middle);
    // The list type is spelled out because a braced list of different event types has no type of
    // its own to deduce. Left steps over the emoji as one character and Backspace removes the two
    // bytes of é, leaving "a😀". The line break is then dropped, x and y fill the field to its
    // limit of 4, and z no longer fits.
    for (const InputEvent& event : std::initializer_list<InputEvent>{
             TextEvent{"aé😀"}, KeyEvent{Key::Left}, KeyEvent{Key::Backspace}, TextEvent{"\nxyz"}, KeyEvent{Key::Enter}}) {
        Input().Push(event);
    }
    app.Frames(5);
    EXPECT_EQ(submitted, "axy😀");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(UiCanvas, TextIsKernedWrapsAndShrinksToFit) {
    const TextStyle style;
    EXPECT_LT(MeasureText("AV", style).x, MeasureText("A", style).x + MeasureText("V", style).x - 0.5f);
    const float word = MeasureText("stream", style).x;
    // One and a half words of width hold one word but not two, so the text breaks and its widest
    // line is a single word.
    EXPECT_NEAR(MeasureText("stream stream", style, word * 1.5f).x, word, 0.01);

    for (const bool wrap : {false, true}) {
        auto& text = *Add(R"({"components": {"UiRect": {"size": [200, 60]}, "Text": {}}})").Get<Text>();
        // The last two bytes are not valid UTF-8: 0xff never occurs in it, and 0xe2 begins a
        // sequence that is cut short.
        text.text = "Far too long for this 🎉 маленькой box \xff\xe2";
        text.wrap = wrap;
        DrawList list;
        text.Emit(list, 1);
        // Without this the loop below would also pass on an empty list.
        ASSERT_GT(list.vertices.size(), 100u);
        // The box of 200 by 60 is centred on 0, 0 and widened by 6 on each side, so x may run from
        // -106 to 106.
        for (const auto& vertex : list.vertices) EXPECT_TRUE((Rect{-106, -36, 212, 72}.Contains(vertex.position)));
    }
}

class UiConsole : public UiCanvas {
protected:
    UiConsole() : UiCanvas(true) {}
};

TEST_F(UiCanvas, TheConsoleStaysShutWithoutDebug) {
    Input().Push(KeyEvent{Key::Backquote});
    app.Frames();
    EXPECT_FALSE(DebugConsole().IsVisible());
}

TEST_F(UiConsole, TakesThePointerWhileItIsOpen) {
    CountClicks(&Add(R"({"include": "ui/kit#Dimmer", "components": {"Button": {}}})"));
    int actions = 0;
    {
        // The owner dies at the end of this block and its action must go with it. If it still held
        // the first row, the tap below would add 10 instead of 1.
        const Object gone;
        DebugConsole().AddAction(&gone, "Gone", [&] { actions += 10; });
    }
    DebugConsole().AddAction(&canvas, "Win", [&] { ++actions; });
    const Vec2 firstRow(270, 960 - 100);
    // The key toggles the console. In the first round it is open and the tap runs "Win"; in the
    // second it is shut, so the same tap reaches the button and the action count stays at 1.
    for (const int expectedClicks : {0, 1}) {
        Input().Push(KeyEvent{Key::Backquote});
        app.Frames(3);
        app.MoveTo(firstRow);
        app.Tap(firstRow);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(clicks, expectedClicks);
    }
}

}  // namespace
}  // namespace engine
