#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/camera/Camera.h"
#include "engine/core/FirstUse.h"
#include "engine/core/FramePhases.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameStats.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Atlas.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::IsEmpty;
using testing::Not;

class WarmUpTest : public testing::Test {
protected:
    WarmUpTest() { Screen().size = {90, 160}; }

    /// One of each kind of thing that is drawn in a program or state of its own: every surface, solid and see-through,
    /// a skinned figure, the open sea, sprites and shadows, the sky with clouds, and the UI plain, clipped and in each
    /// of its materials.
    void SpawnEveryKind() {
        const auto wall = [&](std::string_view surface, std::string_view color, Vec3 at) {
            app_.Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"MeshRenderer": {{"color": "{}",
                "model": {{"shape": "box", "size": [1, 1, 0.1]}}, "material": {{"surface": "{}"}}}}}}}})",
                                   at.x, at.y, at.z, color, surface));
        };
        float x = -3;
        for (const char* surface : {"Lit", "Unlit", "Striped", "Water"}) {
            wall(surface, "#ff8040", {x, 1, 6});
            wall(surface, "#ff804080", {x, -1, 5});
            x += 1.5f;
        }
        wall("Transparent", "#4080ff", {x, 0, 5});
        app_.Spawn(R"({"position": [0, -3, 0], "components": {"MeshRenderer": {
            "model": {"shape": "box", "size": [200, 0.1, 200]}, "material": {"surface": "Water"}}}})");
        for (const char* color : {"#ffffff", "#ffffff80"}) {
            app_.Spawn(fmt::format(R"({{"include": "people/Rig", "position": [0, -1, 7], "children": [
                {{"components": {{"MeshRenderer": {{"color": "{}", "model": {{"shape": "box", "size": 0.3, "bone": "Head"}}}}}}}}]}})",
                                   color));
        }
        app_.Spawn(R"({"position": [1, 0, 4], "components": {"SpriteRenderer": {"sprite": "😍"}}})");
        app_.Spawn(R"({"components": {"Sky": {"clouds": true}, "Light": {}}})");

        std::string materials;
        for (std::string_view shader : OverlayPainter::kMaterials) {
            materials += fmt::format(
                R"(, {{"components": {{"UiRect": {{"size": 20}}, "Image": {{"material": {{"shader": "{}"}}}}}}}})",
                shader);
        }
        app_.Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"components": {{"UiRect": {{"size": 40}}, "Image": {{"sprite": "👍"}}}}}},
            {{"components": {{"UiRect": {{"size": [80, 20]}}, "Text": {{"text": "Live"}}}}}},
            {{"components": {{"UiRect": {{"size": 30}}, "Image": {{}}, "Mask": {{}}}}, "children": [
                {{"components": {{"UiRect": {{"size": 60}}, "Image": {{}}}}}}]}}{}]}})",
                               materials));
        app_.Frames();
    }

    void DrawUntilWarm() {
        for (int frame = 0; frame < 500 && !renderer_.IsWarm(); ++frame) renderer_.DrawToWindow();
        ASSERT_TRUE(renderer_.IsWarm());
    }

    /// Programs compiled and states first drawn in, as "kind: what".
    static std::vector<std::string> DrawingWork() {
        std::vector<std::string> found;
        for (const FirstUseLog::Entry& entry : FirstUse().entries) {
            if (entry.kind == "program" || entry.kind == "program state")
                found.push_back(entry.kind + ": " + entry.what);
        }
        return found;
    }

    test::TestApp app_;
    Window window_{true};
    SceneRenderer renderer_;
    Node& camera_ = Node::Create("Camera").Add<Camera>().node();
};

TEST_F(WarmUpTest, AfterTheWarmUpNoFrameCompilesOrMeetsANewState) {
    DrawUntilWarm();  // with nothing but the camera, so that no frame has drawn the content before the log watches
    SpawnEveryKind();
    FirstUse().watching = true;
    for (int frame = 0; frame < 3; ++frame) {
        app_.Frames();
        renderer_.DrawToWindow();
    }
    EXPECT_GE(LastFrameStats().draws, 15);
    EXPECT_THAT(DrawingWork(), IsEmpty());
}

TEST_F(WarmUpTest, AProgramCompiledAfterTheWarmUpLetTheCompilerGoStillWorks) {
    // The warm-up hands the shader compiler's memory back once it is done; a later compile brings the compiler back.
    DrawUntilWarm();
    const Program late("overlay.vert", {"overlay.glsl", "plain.frag"}, "LATE");
    EXPECT_NE(late.Uniform("atlas"), -1);
    camera_.SetActive(false);
    app_.Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "UiRect": {"anchor": [0, 0], "size": [400, 400]}, "Image": {"color": "#ffff00"}}}]})");
    app_.Frames();
    renderer_.DrawToWindow();
    const Color shown = renderer_.Capture().At(5, 5);
    EXPECT_GT(shown.r + shown.g, 1.9f);
    EXPECT_LT(shown.b, 0.1f);
}

TEST_F(WarmUpTest, WorkLeftToAFrameIsLogged) {
    SpawnEveryKind();
    FirstUse().watching = true;
    renderer_.DrawToWindow();  // the first frame does no warm-up; it compiles the UI's program and draws no world
    const std::vector<std::string> firstFrame = DrawingWork();
    renderer_.Capture();  // captures do no warm-up, and draw into targets of their own

    const std::vector<std::string> work = DrawingWork();
    EXPECT_THAT(firstFrame, Not(IsEmpty()));
    EXPECT_GT(work.size(), firstFrame.size() + 10);
    EXPECT_THAT(work, testing::Contains(testing::HasSubstr("program: mesh.vert mesh.frag SKINNED")));
    EXPECT_THAT(work, testing::Contains(testing::HasSubstr("program state: sky.vert cloud.frag CLOUDS into a target")));
}

TEST_F(WarmUpTest, TheFirstFrameShownUsesNoProgramAndHandsItsPicturesToTheNext) {
    camera_.SetActive(false);  // as the loading screen is shown: the UI alone
    app_.Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "UiRect": {"anchor": [0, 0], "size": [400, 400]}, "Image": {"color": "#ffff00"}}}]})");
    app_.Frames();
    FirstUse().watching = true;
    renderer_.DrawToWindow();
    EXPECT_THAT(DrawingWork(), IsEmpty());
    renderer_.DrawToWindow();
    EXPECT_THAT(DrawingWork(), testing::Contains("program: overlay.vert overlay.glsl plain.frag"));

    // The white that the image is tinted from was painted for the first frame, and is in the texture since.
    const Color shown = renderer_.Capture().At(5, 5);
    EXPECT_GT(shown.r + shown.g, 1.9f);
    EXPECT_LT(shown.b, 0.1f);
}

TEST_F(WarmUpTest, TheFirstFrameShownPaintsEveryTextHoweverLongItTakesAndTheNextKeepToTheirTime) {
    camera_.SetActive(false);
    SharedAtlas().paintingSeconds = 1e-9;  // one painting spends a frame's time
    const auto spawnText = [&](std::string_view text) {
        app_.Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"components": {{
            "UiRect": {{"size": [80, 20]}}, "Text": {{"text": "{}"}}}}}}]}})",
                               text));
        app_.Frames();
    };
    spawnText("Live");
    renderer_.DrawToWindow();
    EXPECT_FALSE(SharedAtlas().Settle()) << "a glyph of the first frame was left to be painted ahead";

    spawnText("Going");
    renderer_.DrawToWindow();
    EXPECT_TRUE(SharedAtlas().Settle());
}

TEST_F(WarmUpTest, AFrameWhoseUpdateTookLongLeavesItsPaintingsToTheWorkers) {
    camera_.SetActive(false);
    const auto spawnText = [&](std::string_view text) {
        app_.Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"components": {{
            "UiRect": {{"size": [80, 20]}}, "Text": {{"text": "{}"}}}}}}]}})",
                               text));
        app_.Frames();
    };
    renderer_.DrawToWindow();  // the first frame shown paints whatever it meets
    SharedAtlas().paintingSeconds = 0.5;
    // Milliseconds of update: a usual frame's, and one whose update took longer than the whole time for painting.
    for (const auto& [update, leftAhead] : {std::pair{0.2, false}, std::pair{1000.0, true}}) {
        spawnText(update < 1 ? "Live" : "Going");
        LastFramePhases().update = update;
        renderer_.DrawToWindow();
        EXPECT_EQ(SharedAtlas().Settle(), leftAhead) << "after " << update << " ms of update";
    }
}

TEST_F(WarmUpTest, EveryShaderOfTheAssetsIsWarmedUpOrAScreenEffect) {
    // Screen effects run only where a camera has them, which the game's own scene does not, and are left out.
    const std::filesystem::path assets = test::ProjectDir() / "assets";
    std::set<std::string> effects{"copy"};
    const std::regex named(R"re("shader"\s*:\s*"([^"]+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) effects.insert((*it)[1]);
    }
    std::set<std::string> warmed{"mesh", "cloud", "plain"};  // the world's and the UI's own
    warmed.insert(OverlayPainter::kMaterials.begin(), OverlayPainter::kMaterials.end());

    for (const auto& file : std::filesystem::directory_iterator(assets / "shaders")) {
        if (file.path().extension() != ".frag") continue;
        const std::string name = file.path().stem().string();
        EXPECT_TRUE(warmed.contains(name) || effects.contains(name)) << name << " is neither warmed up nor an effect";
    }
}

}  // namespace
}  // namespace engine
