/*
 * Renders small scenes offscreen and checks single pixels of the captured picture. The fixture
 * owns the app, an offscreen host and a camera at the origin that looks along +z; tests place
 * walls before it, capture, and compare colours. Pixel rows count upwards, so y = 80 is the middle
 * of the 160 rows and the ground side lies below it.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffects.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class PixelTest : public testing::Test {
protected:
    // The members are built before this body runs, so the size is set once the host exists and
    // before any capture.
    PixelTest() { Screen().size = {90, 160}; }

    Node& Wall(std::string_view color, Vec3 center, std::string_view surface = "Unlit") {
        // The doubled braces are fmt's way to write a single one.
        Node& node = app_.Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"color": "{}",
            "model": {{"shape": "box", "size": [8, 4, 0.1]}}, "material": {{"surface": "{}"}}}}}}}})",
                                            color, surface));
        node.SetPosition(center);
        return node;
    }

    static void ExpectColor(Color actual, Vec3 expected) {
        EXPECT_LT(glm::distance(Vec3(actual.r, actual.g, actual.b), expected), 0.03f)
            << actual.r << ' ' << actual.g << ' ' << actual.b;
    }

    test::TestApp app_;
    Host host_{Host::Mode::Offscreen};
    Node& camera_ = Node::Create("Camera").Add<Camera>().node();
};

TEST_F(PixelTest, MeshesGlassAndUiLieInTheirOrderUnderTheSky) {
    // Spawned in an awkward order: the glass comes first though it must blend over the red, and
    // the green comes last though the red hides it.
    Wall("#0000ff80", {4, -2, 5}, "Transparent");
    Wall("#ff0000", {0, -2, 6});
    Wall("#00ff00", {0, -2, 7});
    app_.Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "UiRect": {"anchor": [0, 0], "size": [400, 400]}, "Image": {"color": "#ffff00"}}}]})");
    app_.Frames();

    const Picture picture = host_.Capture();
    ExpectColor(picture.At(20, 50), {1, 0, 0});
    // The glass spans x from 0 to 8 and covers only the right half. Its alpha 0x80 is about 0.5,
    // which mixes blue and red evenly.
    ExpectColor(picture.At(70, 50), {0.5f, 0, 0.5f});
    ExpectColor(picture.At(5, 5), {1, 1, 0});
    EXPECT_LT(picture.At(45, 159).r, picture.At(45, 82).r - 0.3f);
    EXPECT_GE(LastFrameStats().draws, 5);
}

TEST_F(PixelTest, EffectsRunInTurnOnColourAndDepthAndAFaultyOneIsSkipped) {
    Wall("#ff0000", {0, 0, 5});
    camera_.Add<ScreenEffects>().passes = {
        {"probe", {{"reach", Vec4(10)}}}, {"missing"}, {"probe", {{"reach", Vec4(20)}}}};
    host_.Capture();
    // This is the second frame, yet the log below holds one error: the pass that fails is reported
    // once, not again for each frame.
    ExpectColor(host_.Capture().At(45, 80), {0.25f, 0.5f, 1});
    EXPECT_EQ(app_.log.Errors().size(), 1u);
}

TEST_F(PixelTest, AMeshOfMoreVerticesThanShortIndicesReachDrawsItsLastOnes) {
    // A wall made of the last four vertices, after 2^16 that lie in one point: cut to 16 bits, its indices would
    // name those and draw nothing.
    constexpr std::uint32_t kFirst = 1 << 16;
    for (const std::uint32_t first : {std::uint32_t{0}, kFirst}) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.resize(first, {.position = Vec3(0, 0, -10)});
        for (Vec2 corner : {Vec2(-4, -4), Vec2(-4, 0), Vec2(4, -4), Vec2(4, 0)}) {
            mesh->vertices.push_back(
                {.position = Vec3(corner, 6), .normal = -kForward, .color = Color{1, 0, 0, 1}.Packed()});
        }
        // Two triangles with the same winding make up the 8 by 4 wall. With first at 65536, the
        // indices run from 65536 to 65539.
        mesh->indices = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
        mesh->Changed();
        Node& wall = Node::Create("Wall");
        MeshRenderer& renderer = wall.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material.surface = Material::Surface::Unlit;

        ExpectColor(host_.Capture().At(20, 50), {1, 0, 0});
        // The GPU copy is looked at only after the capture, which has drawn the mesh.
        ASSERT_TRUE(mesh->gpu);
        EXPECT_EQ(mesh->gpu->IndexBytes(), first < kFirst ? 2u : 4u);
        // A red wall left standing would satisfy the next round's colour check by itself.
        wall.Destroy();
    }
}

TEST_F(PixelTest, ARequestedScreenshotReachesTheDataFolder) {
    RequestScreenshot("shot.png");
    // The request returns before the file is there, so the test waits for it to appear.
    EXPECT_TRUE(app_.WaitUntil([&] { return std::filesystem::exists(app_.data.Path() / "shot.png"); }));
}

}  // namespace
}  // namespace engine
