/*
 * Builds models from short JSON descriptions and checks the meshes that come out. Most tests go
 * through MeshOf, which defines the text as a new asset, loads it and takes the mesh of one detail
 * level, where 0 is the finest. They measure volume, colours, bones, bounds and index counts, and
 * compare details built in different orders. The last test expects loading to throw with a message
 * that points at the faulty field.
 */
#include "engine/render/Model.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/animation/Skeleton.h"
#include "engine/core/Fields.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class ModelTest : public testing::Test {
protected:
    const Mesh& MeshOf(std::string_view json, int detail = 0) {
        // A fresh name for each call, so that no model is mixed up with one defined earlier in the
        // test.
        const std::string name = fmt::format("model{}", ++count_);
        Assets().Define(name, json);
        return *Assets().Load<Model>(name)->GetMesh(detail);
    }

    /// Right only for a closed surface whose faces all look outward; the odd origin shows up any hole.
    static float Volume(const Mesh& mesh) {
        // Each triangle spans a tetrahedron with the origin, of signed volume a · (b × c) / 6.
        // Faces on the far side add and those on the near side subtract, which leaves the inside.
        // A face wound the wrong way flips its sign and spoils the sum.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) {
                return mesh.vertices[mesh.indices[i + corner]].position - Vec3(3, 5, 7);
            };
            volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
        }
        return volume;
    }

    test::TestApp app_;
    int count_ = 0;
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // The volumes follow from plain geometry. The sphere of size 2 has radius 1 and 4π/3; its
    // upper half over 90 degrees is an eighth of that, π/6. The capsule is a cylinder of height 2
    // and a whole sphere, 2π + 4π/3 = 10π/3. The torus has a ring radius of 2 and a tube radius of
    // 0.5, so half of it holds π²/2. The mirrored box counts twice.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "round": 0.05})", 8},
        {R"({"shape": "box", "size": 2, "round": 0.2})", 7.8f},
        {R"({"shape": "box", "taper": 0})", 1.f / 3},
        {R"({"shape": "box", "at": [2, 0, 0], "mirror": true})", 2},
        {R"({"shape": "sphere", "size": 2, "sides": 48})", kPi * 4 / 3},
        {R"({"shape": "sphere", "size": 2, "sides": 48, "slice": [0.5, 1], "arc": [30, 120]})", kPi / 6},
        {R"({"shape": "capsule", "size": [2, 4, 2], "sides": 48})", kPi * 10 / 3},
        {R"({"shape": "cylinder", "size": [2, 1, 4], "sides": 48})", kPi * 2},
        {R"({"shape": "cone", "size": 2, "sides": 48, "from": [1, 0, 0], "to": [1, 0, 3]})", kPi},
        {R"({"shape": "torus", "size": [5, 1, 5], "sides": 48, "rings": 32, "arc": [0, 180]})", kPi * kPi / 2},
        {R"({"shape": "lathe", "points": [[1, 0], [1, 2]], "sides": 48})", kPi * 2},
        {R"({"shape": "prism", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"shape": "prism", "points": [[0, 0], [3, 0], [3, 3], [0, 3]], "depth": 0, "puff": 1})", 6},
        {R"({"shape": "tube", "points": [[0, 0, 0], [0, 50, 0]], "size": 2, "sides": 48})", kPi * 50},
    };
    // The 2% covers flat sides standing in for curves: a circle of 48 sides lacks about 0.3% of
    // its area.
    for (const auto& [json, volume] : cases) EXPECT_NEAR(Volume(MeshOf(json)), volume, volume * 0.02f) << json;
}

TEST_F(ModelTest, CopiesTakeColoursInTurnAndTheOuterPaletteWins) {
    Assets().Define("bead", R"({"palette": {"a": "#ff0000", "b": "#00ff00"}, "shape": "box", "at": [0, 0, 2],
                                "ring": 2, "row": [2, [0, 3, 0]], "colors": ["a", "b"]})");
    // The outer "a" leads to another entry, "blue", so the name is looked up twice. "b" is not in
    // the outer palette and keeps the bead's own green.
    const Mesh& mesh = MeshOf(R"({"model": "bead", "palette": {"a": "blue", "blue": "#0000ff"}})");
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // Packed colours hold red in the lowest byte, so 0xffff0000 is blue. The row's first copy
        // spans y from -0.5 to 0.5 and its second from 2.5 to 3.5, so the height tells which
        // colour is due, on both sides of the ring.
        EXPECT_EQ(vertex.color, vertex.position.y < 1 ? 0xffff0000 : 0xff00ff00);
    }
    // The ring puts boxes at z = 2 and z = -2, so the depth is 2 + 2 + 1 = 5; the row makes the
    // height 3 + 1 = 4.
    EXPECT_NEAR(glm::distance(mesh.bounds.Size(), Vec3(1, 4, 5)), 0, 1e-4f);
}

TEST_F(ModelTest, AMirroredPartFollowsTheOppositeBone) {
    const Mesh& mesh = MeshOf(R"({"mirror": true, "parts": [{"shape": "box", "at": [2, 0, 0], "bone": "RightHand"}]})");
    ASSERT_TRUE(mesh.skinned);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // A vertex stores its bone as one more than the Bone value.
        EXPECT_EQ(vertex.bone - 1, static_cast<int>(vertex.position.x > 0 ? Bone::RightHand : Bone::LeftHand));
    }
}

TEST_F(ModelTest, SmallAndFarThingsAreCoarser) {
    const char* ball = R"({"parts": [{"shape": "sphere"}, {"shape": "box", "at": [9, 0, 0], "fine": true}]})";
    EXPECT_LT(MeshOf(R"({"shape": "sphere", "size": 0.1})").indices.size() * 3, MeshOf(ball).indices.size());
    EXPECT_LT(MeshOf(ball, 2).indices.size() * 3, MeshOf(ball).indices.size());
    // The box marked fine is the only part that reaches past x = 9, so the bounds tell whether it
    // is there: kept at detail 1, dropped at detail 2.
    EXPECT_GT(MeshOf(ball, 1).bounds.Max().x, 9);
    EXPECT_LT(MeshOf(ball, 2).bounds.Max().x, 1);
}

TEST_F(ModelTest, EachDetailHoldsJustItsTrianglesAndPlainOnesShareAMesh) {
    const char* round = R"({"parts": [{"shape": "sphere", "size": 2}, {"shape": "box", "at": [3, 0, 0], "row": [5,
                            [0, 1, 0]]}, {"shape": "torus", "size": [2, 0.5, 2], "at": [0, 3, 0], "fine": true}]})";
    const char* plain = R"({"parts": [{"shape": "box", "size": 2}, {"shape": "box", "at": [3, 0, 0], "ring": 7}]})";
    for (const char* json : {round, plain}) {
        std::array<Mesh, Model::kDetailCount> alone;
        // Each detail comes from a model of its own and is copied, so these are the results with
        // no other detail built before them.
        for (int detail = 0; detail < Model::kDetailCount; ++detail) alone[detail] = MeshOf(json, detail);
        // The details asked for out of order, from one model, as a far thing comes nearer.
        const std::string name = fmt::format("model{}", ++count_);
        Assets().Define(name, json);
        const auto model = Assets().Load<Model>(name);
        const std::array<int, Model::kDetailCount> order{2, 0, 1};
        for (int detail : order) {
            const Mesh& mesh = *model->GetMesh(detail);
            // No spare capacity may stay behind, such as room reserved for the triangles of
            // another detail.
            EXPECT_EQ(mesh.vertices.capacity(), mesh.vertices.size()) << json << " at detail " << detail;
            EXPECT_EQ(mesh.indices.capacity(), mesh.indices.size()) << json << " at detail " << detail;
            EXPECT_EQ(mesh.indices, alone[detail].indices) << json << " at detail " << detail;
            // Stops the test on a mismatch, since the loop below indexes both lists by one size.
            ASSERT_EQ(mesh.vertices.size(), alone[detail].vertices.size()) << json << " at detail " << detail;
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                ASSERT_EQ(mesh.vertices[i].position, alone[detail].vertices[i].position);
                ASSERT_EQ(mesh.vertices[i].normal, alone[detail].vertices[i].normal);
            }
        }
        // Compares addresses, not contents. The plain model has only boxes and nothing marked
        // fine, so its details are alike and one mesh serves all three.
        const bool shared = model->GetMesh(0) == model->GetMesh(1) && model->GetMesh(1) == model->GetMesh(2);
        EXPECT_EQ(shared, json == plain) << json;
    }
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    // A model that names itself has to end in an error, not in endless loading. The palette entry
    // "a" that leads back to "a" below is the same trap for colours.
    Assets().Define("loop", R"({"model": "loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "blob"}]})", "shape: expected box"},
        {R"({"shape": "box", "colour": "#ffffff"})", "colour: expected"},
        {R"({"shape": "box", "color": "a", "palette": {"a": "a"}})", "expected a colour"},
        {R"({"shape": "prism", "points": [[0, 0]]})", "points"},
        {R"({"shape": "box", "ring": 0})", "ring: expected a count"},
        {R"({"model": "loop"})", "loop"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { MeshOf(fault.first); }, testing::ThrowsMessage<LoadError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace engine
