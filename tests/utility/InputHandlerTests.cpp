/*
 * Drives InputHandler with pushed pointer events and checks the buttons, swipes and joystick it
 * derives from them. MakeHandler sets the screen density and adds a handler; the tests then step
 * one frame per event and read the results from the static getters and the shared state. That
 * state is not part of a handler, so it can still be read after one is destroyed. Speeds depend on
 * game time, which is 1/60 s a frame unless a test stops the clock.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "support/TestApp.h"
#include "utility/Register.h"
#include "utility/input/InputHandler.h"

namespace utility {
namespace {

using engine::Vec2;

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class Touch : public testing::Test {
protected:
    /// The handlers in the scene after a new one is added.
    std::vector<engine::Ref<InputHandler>> MakeHandler(float dpi, std::string_view settings = "{}") {
        // The density is set before the handler is added, so it is there when the handler starts;
        // the frame after that lets a surplus handler go before the search.
        engine::Screen().dpi = dpi;
        app.Spawn(fmt::format(R"({{"name":"Input","components":{{"InputHandler":{}}}}})", settings));
        app.Frames();
        return engine::CurrentScene().FindAll<InputHandler>();
    }

    /// Presses at `from`, moves evenly to `to` over the next frames, and releases there in the last one.
    void Drag(Vec2 from, Vec2 to, int frames) {
        // After the press come frames - 1 moves and the release, which makes `frames` frames in
        // all. The last move has the factor 1 and lands on `to`; below 2 frames there is no move
        // at all.
        app.Press(from);
        for (int i = 1; i < frames; ++i)
            app.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames - 1)));
        app.Release();
    }

    test::TestApp app{RegisterTypes};
    InputHandler::State& state = InputHandler::Shared();
};

TEST_F(Touch, ButtonsFollowTheFirstTouch) {
    MakeHandler(400);
    app.Press({10, 20});
    EXPECT_TRUE(InputHandler::GetMouseButtonDown());
    EXPECT_TRUE(InputHandler::GetMouseButton());
    EXPECT_EQ(InputHandler::GetMousePosition(), engine::Vec3(10, 20, 0));
    app.MoveTo({15, 20});
    // Down and up each hold for a single frame, while GetMouseButton holds for the whole press.
    EXPECT_FALSE(InputHandler::GetMouseButtonDown());
    EXPECT_TRUE(InputHandler::GetMouseButton());
    EXPECT_EQ(state.DeltaMousePosition, Vec2(5, 0));
    app.Release();
    EXPECT_FALSE(InputHandler::GetMouseButton());
    EXPECT_TRUE(InputHandler::GetMouseButtonUp());
    app.Frames();
    EXPECT_FALSE(InputHandler::GetMouseButtonUp());
    // Without a touch the position falls back to zero.
    EXPECT_EQ(InputHandler::GetMousePosition(), engine::Vec3(0));
    EXPECT_EQ(state.DeltaMousePosition, Vec2(0));
}

// At 400 dots per inch, 400 pixels are one inch: in 0.25 s that is 4 inches a second and a swipe,
// in 0.5 s it is 2 and none. An exact diagonal counts as vertical, so (400, 400) is Up and (-200,
// -200) is Down.
TEST_F(Touch, SwipesAreJudgedBySpeedOverTheWholePress) {
    MakeHandler(400);
    struct Case {
        Vec2 to;
        int frames;
        SwipeDirection expected;
    };
    // At 60 frames a second, 15 frames after the press last 0.25 s; 30 last 0.5 s.
    const Case cases[] = {
        {{500, 100}, 15, SwipeDirection::Right},  {{500, 100}, 30, SwipeDirection::None},
        {{-300, 100}, 15, SwipeDirection::Left},  {{100, 500}, 15, SwipeDirection::Up},
        {{100, -300}, 15, SwipeDirection::Down},  {{400, 400}, 15, SwipeDirection::Up},
        {{-200, -200}, 15, SwipeDirection::Down}, {{100, 100}, 2, SwipeDirection::None},
    };
    for (const Case& c : cases) {
        Drag({100, 100}, c.to, c.frames);
        EXPECT_EQ(state.SwipeDirection, c.expected) << c.to.x << "," << c.to.y << " in " << c.frames;
        app.Frames();
        // A swipe is reported in the frame of the release only.
        EXPECT_EQ(state.SwipeDirection, SwipeDirection::None);
    }
    Drag({100, 100}, {500, 100}, 15);
    EXPECT_FLOAT_EQ(state.DragVelocityInches().x, 4);
    EXPECT_FLOAT_EQ(state.DragMovementTime(), 0.25f);
}

// Full deflection is 200 pixels here. A touch 15 pixels from the centre falls in the dead zone,
// and 100 pixels give 0.5. At 300 pixels the input stops at 1 and the centre moves 100 pixels
// after the touch, to x 200; the repeated step shows that it then rests.
TEST_F(Touch, JoystickHasADeadZoneAndDragsItsCentreAlong) {
    MakeHandler(400);
    app.Press({100, 100});
    const std::pair<Vec2, Vec2> steps[] = {
        {{115, 100}, {0, 0}}, {{200, 100}, {0.5f, 0}}, {{400, 100}, {1, 0}}, {{400, 100}, {1, 0}}};
    for (const auto& [touch, input] : steps) {
        app.MoveTo(touch);
        EXPECT_EQ(InputHandler::GetJoystickInput(), input) << touch.x;
    }
    EXPECT_EQ(state.JoystickCenter, Vec2(200, 100));
    EXPECT_EQ(InputHandler::GetInput(), Vec2(1, 0));
    app.Release();
    EXPECT_FALSE(state.IsActiveJoystick);
    EXPECT_EQ(InputHandler::GetJoystickInput(), Vec2(0));
}

// The touch is 500 pixels up, but the knob stays 250 from the centre. Distances in pixels need no
// density, so 0 will do.
TEST_F(Touch, AFixedCentreStopsTheKnobAtTheRim) {
    MakeHandler(0, R"({"distanceType":"Pixels","isFloatingJoystickCenterPoint":false})");
    app.Press({100, 100});
    app.MoveTo({100, 600});
    EXPECT_EQ(state.JoystickCenter, Vec2(100, 100));
    EXPECT_EQ(state.JoystickPosition, Vec2(100, 350));
    EXPECT_EQ(InputHandler::GetJoystickInput(), Vec2(0, 1));
}

TEST_F(Touch, NoDensityAndNoTimeGiveNoInfinities) {
    // Without a density from the device, the custom one stands in; without that, inch values are zero.
    for (const auto& handler : MakeHandler(0)) handler->Destroy();
    EXPECT_EQ(state.ScreenDPI, 326);
    app.Frames();
    MakeHandler(0, R"({"useCustomDPI":false})");
    EXPECT_EQ(state.ScreenDPI, 0);

    // With the clock stopped a press lasts 0 s, so each speed would be a division by zero.
    engine::Time().scale = 0;
    app.Press({100, 100});
    app.MoveTo({300, 100});
    EXPECT_TRUE(IsFinite(InputHandler::GetJoystickInput()));
    EXPECT_TRUE(IsFinite(state.DeltaMouseInchesPosition()));
    app.Release();
    EXPECT_EQ(state.DragMovementTime(), 0);
    EXPECT_TRUE(IsFinite(state.DragVelocityPixels()));
    EXPECT_TRUE(IsFinite(state.DragVelocityInches()));
    EXPECT_EQ(state.SwipeDirection, SwipeDirection::Right) << "movement in no time is a swipe";

    app.Press({100, 100});
    app.Release();
    EXPECT_EQ(state.SwipeDirection, SwipeDirection::None) << "a tap in no time is not";
}

TEST_F(Touch, ASecondHandlerRemovesItselfSilently) {
    const auto first = MakeHandler(400);
    const auto both = MakeHandler(400);
    ASSERT_EQ(both.size(), 1u);
    // The survivor is the first handler, so references to it stay good.
    EXPECT_EQ(both[0].Get(), first[0].Get());
    EXPECT_TRUE(app.log.Errors().empty());
}

}  // namespace
}  // namespace utility
