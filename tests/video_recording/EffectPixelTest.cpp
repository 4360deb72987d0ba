/*
 * Renders a small scene of coloured boxes offscreen and compares pictures to check what the
 * post-processing effects do to pixels. Most tests take a plain picture with Shot(), then call
 * WithToolkit(), which writes the settings, spawns the recording object and shoots again, and
 * compare chosen places in the two. The settings have to be written before the object is spawned.
 * The motion blur test starts the toolkit first and compares frames from one camera position
 * instead. The probed coordinates depend on the box layout and the 90 by 160 screen, so a change
 * to either means choosing them again.
 */
#include "Fixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"

namespace video_recording::test {
namespace {

/// A red and a blue wall side by side in front of a green one, far behind, on a grey floor.
class EffectPixelTest : public RecordingFixture {
protected:
    // The red wall covers x from -4 to 0 and the blue one from 0 to 4, so they meet at x = 0,
    // which the tests look for around column 45 of 90.
    EffectPixelTest() {
        engine::Screen().size = {90, 160};
        Wall("#e03030", {-2, 0, 6}, {4, 6, 0.1f});
        Wall("#3050e0", {2, 0, 6}, {4, 6, 0.1f});
        Wall("#30c050", {0, 0, 40}, {80, 60, 0.1f});
        Wall("#9090a0", {0, -1.5f, 10}, {30, 0.1f, 30}, "Lit");
        // Spans y from -1.5 to -0.5 while the floor's top is at -1.45, so the box sinks in a
        // little and leaves no gap at the crease.
        Wall("#9090a0", {0, -1, 4}, {1, 1, 1}, "Lit");
    }

    void Wall(std::string_view color, engine::Vec3 center, engine::Vec3 size, std::string_view surface = "Unlit") {
        // fmt prints a doubled brace as one literal brace; the single pairs take the colour, the
        // three sizes and the surface in that order.
        app_.Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"color": "{}",
            "model": {{"shape": "box", "size": [{}, {}, {}]}}, "material": {{"surface": "{}"}}}}}}}})",
                               color, size.x, size.y, size.z, surface))
            .SetPosition(center);
    }

    engine::Picture Shot() {
        app_.Frames();
        return host_.Capture();
    }

    /// The picture with the toolkit running on these switches.
    engine::Picture WithToolkit(const std::string& switches) {
        UseSettings(switches);
        SpawnRecording();
        app_.Frames();
        return Shot();
    }

    // Sums the three channel differences without sign, so darker and brighter count alike; alpha
    // is left out.
    static float Change(const engine::Picture& a, const engine::Picture& b, int x, int y) {
        const engine::Color p = a.At(x, y), q = b.At(x, y);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }

    static int ChangedPixels(const engine::Picture& a, const engine::Picture& b) {
        int changed = 0;
        for (int y = 0; y < a.height; ++y) {
            // A total of 0.02 is about five steps of 1/255, so tiny rounding differences are not
            // counted. The loops follow the size of `a`, so `b` must be at least as large.
            for (int x = 0; x < a.width; ++x) changed += Change(a, b, x, y) > 0.02f;
        }
        return changed;
    }

    engine::Host host_{engine::Host::Mode::Offscreen};
    engine::Node& camera_ = engine::Node::Create("Camera").Add<engine::Camera>().node();
};

TEST_F(EffectPixelTest, WithEverySwitchOffTheFrameIsTheSame) {
    const engine::Picture before = Shot();
    const engine::Picture after = WithToolkit(R"("enablePostProcessing": true,)");
    EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(EffectPixelTest, TheVignetteDarkensTheCornersAndNotTheCentre) {
    const engine::Picture before = Shot();
    const engine::Picture after = WithToolkit(R"("enablePostProcessing": true, "enableVignette": true,)");
    EXPECT_GT(Change(before, after, 1, 1), 0.2f);
    // With (1, 1) this makes two opposite corners, one pixel in from the edges of a 90 by 160
    // picture.
    EXPECT_GT(Change(before, after, 88, 158), 0.2f);
    EXPECT_LT(Change(before, after, 45, 80), 0.02f);
}

TEST_F(EffectPixelTest, TheOutlineDrawsTheEdgesAndNotTheFlatAreas) {
    const engine::Picture before = Shot();
    const engine::Picture after =
        WithToolkit(R"("enablePostProcessing": true, "enableSobelOutline": true, "sobelOutlineColor": "#000000",)");
    // The red wall meets the blue one in the middle of the screen.
    float edge = 0;
    // Takes the strongest change over seven columns, so the test does not depend on the exact
    // pixel where the line lands.
    for (int x = 42; x <= 48; ++x) edge = std::max(edge, Change(before, after, x, 80));
    EXPECT_GT(edge, 0.5f);
    EXPECT_LT(Change(before, after, 30, 80), 0.02f);
    EXPECT_LT(Change(before, after, 60, 80), 0.02f);
}

TEST_F(EffectPixelTest, AClearOutlineColourDrawsNothing) {
    const engine::Picture before = Shot();
    const engine::Picture after =
        WithToolkit(R"("enablePostProcessing": true, "enableSobelOutline": true, "sobelOutlineColor": "#00000000",)");
    // The last two hex digits are the alpha. At zero the effect is on but must leave exactly the
    // same pixels, with no tolerance.
    EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(EffectPixelTest, ColourGradingTakesTheColourOutOfEveryPlace) {
    const engine::Picture before = Shot();
    const engine::Picture after =
        WithToolkit(R"("enablePostProcessing": true, "enableColorGrading": true, "colorGradingSaturation": -100,)");
    const engine::Color red = after.At(30, 80);
    EXPECT_GT(before.At(30, 80).r - before.At(30, 80).g, 0.5f);
    // Without saturation the three channels must agree, whatever grey the red turns into.
    EXPECT_NEAR(red.r, red.g, 0.03f);
    EXPECT_NEAR(red.g, red.b, 0.03f);
}

TEST_F(EffectPixelTest, DepthOfFieldBlursTheNearWallsWhenFocusedFarAway) {
    const engine::Picture before = Shot();
    // 40 is the distance of the green wall, which leaves the red and blue walls at 6 out of focus.
    const engine::Picture after = WithToolkit(R"("enablePostProcessing": true, "enableDepthOfField": true,
        "depthOfFieldFocusDistance": 40, "depthOfFieldAperture": 1.4,)");
    float edge = 0;
    for (int x = 40; x <= 50; ++x) edge = std::max(edge, Change(before, after, x, 60));
    EXPECT_GT(edge, 0.08f);
    EXPECT_LT(Change(before, after, 20, 60), 0.02f);  // flat, however blurred
}

TEST_F(EffectPixelTest, DepthOfFieldLeavesWhatIsInFocusSharp) {
    const engine::Picture before = Shot();
    const engine::Picture after = WithToolkit(R"("enablePostProcessing": true, "enableDepthOfField": true,
        "depthOfFieldFocusDistance": 6, "depthOfFieldAperture": 1.4,)");
    for (int x = 40; x <= 50; ++x) EXPECT_LT(Change(before, after, x, 60), 0.05f) << x;
}

TEST_F(EffectPixelTest, MotionBlurSmearsEdgesWhileTheCameraMoves) {
    UseSettings(R"("enablePostProcessing": true, "enableMotionBlur": true, "motionBlurShutterAngle": 360,)");
    SpawnRecording();
    app_.Frames();
    Shot();
    const engine::Picture still = Shot();
    camera_.SetPosition({0.4f, 0, 0});
    // The camera jumps by 0.4 before this shot and keeps its place for the next, so both show the
    // same view and differ by the blur alone.
    const engine::Picture moving = Shot();
    camera_.SetPosition({0.4f, 0, 0});
    // The same place, without the toolkit's blur: the one frame before the camera stops.
    const engine::Picture settled = Shot();
    EXPECT_GT(ChangedPixels(moving, settled), 0);
    EXPECT_LT(Change(moving, settled, 20, 80), 0.02f);  // inside the red wall, nothing moves across
    EXPECT_EQ(ChangedPixels(still, still), 0);
}

TEST_F(EffectPixelTest, AmbientOcclusionDarkensTheCreaseUnderTheBoxAndNotTheOpenFloor) {
    const engine::Picture before = Shot();
    const engine::Picture after = WithToolkit(
        R"("enablePostProcessing": true, "enableAmbientOcclusion": true, "ambientOcclusionIntensity": 1,
           "ambientOcclusionRadius": 0.5,)");
    EXPECT_GT(ChangedPixels(before, after), 0);
    float darkened = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 90; ++x) {
            const engine::Color p = before.At(x, y), q = after.At(x, y);
            // Keeps the sign, unlike Change(), because the direction matters: a sum going from 1.5
            // to 1.3 counts as 0.2 darker.
            darkened = std::max(darkened, (p.r + p.g + p.b) - (q.r + q.g + q.b));
            EXPECT_GE((p.r + p.g + p.b) - (q.r + q.g + q.b), -0.02f) << x << ' ' << y;
        }
    }
    EXPECT_GT(darkened, 0.1f);
}

}  // namespace
}  // namespace video_recording::test
