/*
 * Checks what a VisibleSet picks for drawing as boxes move, hide, die or get baked together, and
 * where it lays shadows. Look gathers for the camera and then emits the quads; one set serves a
 * whole test, so a later Look also shows whether changes since the last one were noticed.
 */
#include "engine/render/VisibleSet.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBaker.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class VisibleSetTest : public testing::Test {
protected:
    static constexpr int kBoxTriangles = 12;

    Node& BoxAt(Vec3 position, Vec3 scale = Vec3(1)) {
        Node& node = app_.Spawn(R"({"components": {"MeshRenderer": {"model": {"shape": "box"}}}})");
        node.SetPosition(position);
        node.SetLocalScale(scale);
        return node;
    }

    /// The solid draws, and the boxes in them.
    std::pair<int, int> Look() {
        visible_.Collect(camera_, 100);
        visible_.EmitQuads(camera_);
        std::size_t indices = 0;
        // A baked draw holds several boxes in one mesh, so boxes are counted by their triangles.
        for (const MeshDraw& draw : visible_.solid) indices += draw.mesh->indices.size();
        return {visible_.solid.size(), indices / 3 / kBoxTriangles};
    }

    test::TestApp app_;
    Camera& camera_ = Node::Create("Camera").Add<Camera>();
    VisibleSet visible_;
};

TEST_F(VisibleSetTest, OnlyWhatIsInViewIsDrawnAndMovesAreNoticed) {
    // More far ones than are measured again in a frame, so that only the move itself can bring one back.
    Node& parent = Node::Create("Far");
    for (int i = 0; i < 300; ++i) BoxAt({0, 0, 500}).SetParent(&parent);
    BoxAt({0, 0, -5});
    BoxAt({30, 0, 10});
    Node& ahead = BoxAt({0, 0, 10});
    EXPECT_EQ(Look().first, 1);

    // Moving only the parent brings its children to z = 500 - 480 = 20, in view beside the box
    // ahead.
    parent.SetPosition({0, 0, -480});
    EXPECT_EQ(Look().first, 301);
    parent.DestroyNow();
    ahead.SetActive(false);
    EXPECT_EQ(Look().first, 0);
    app_.Frames();  // more than a frame frees: the rest of the boxes wait in memory, out of sight
    EXPECT_EQ(Look().first, 0);
}

TEST_F(VisibleSetTest, BakedPiecesShareADrawAndLeaveItOneByOne) {
    const std::vector<Ref<Node>> pieces{BoxAt({-1, 0, 11}), BoxAt({0, 0, 12}), BoxAt({1, 0, 13}), BoxAt({0, 0, 400})};
    auto& baker = Node::Create("Baker").Add<MeshBaker>();
    baker.Add(pieces);
    // The three near pieces share a draw; the one at z = 400 is left out.
    EXPECT_EQ(Look(), std::pair(1, 3));

    baker.Remove(pieces[0]);
    // Removing a piece again changes nothing: 4 - 1 = 3 remain.
    baker.Remove(pieces[0]);
    EXPECT_EQ(baker.PieceCount(), 3);
    // The removed piece draws by itself again, beside the two still baked.
    EXPECT_EQ(Look(), std::pair(2, 3));
    pieces[0]->SetActive(false);
    pieces[1]->DestroyNow();
    EXPECT_EQ(Look(), std::pair(1, 1));

    pieces[0]->SetActive(true);
    // The list still names the destroyed piece and two that are baked already. Neither may add a
    // box, which leaves two in one draw.
    baker.Add(pieces);
    EXPECT_EQ(Look(), std::pair(1, 2));
    baker.Clear();
    EXPECT_EQ(Look(), std::pair(2, 2));
}

TEST_F(VisibleSetTest, AShadowFallsOnTheHighestSurfaceBelow) {
    // Tops lie half a box above the centres: -4 for the floor and -2 for the block, which spans x
    // from -4 to 0. The box at y = 4 hangs over the caster and must not catch the shadow.
    BoxAt({0, -4.5f, 20}, {20, 1, 20});
    BoxAt({-2, -2.5f, 20}, {4, 1, 4});
    BoxAt({0, 4, 20}, {20, 1, 20});
    Node& caster = BoxAt({-2, 0, 20});
    caster.Get<MeshRenderer>()->castsShadow = true;
    for (const auto& [x, ground] : {std::pair(-2.f, -2.f), std::pair(2.f, -4.f)}) {
        caster.SetPosition(Axis::X, x);
        Look();
        // One quad in both rounds, so quads from an earlier Look don't pile up.
        ASSERT_EQ(visible_.quads.vertices.size(), 4u);
        EXPECT_NEAR(visible_.quads.vertices[0].position.y, ground, 0.05f);
    }

    Quality().shadows = false;
    Look();
    EXPECT_TRUE(visible_.quads.vertices.empty());
}

}  // namespace
}  // namespace engine
