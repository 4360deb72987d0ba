#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "engine/spline/SplineMesh.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// A bending road with a deck pulled along it, as the level's stages have.
class SplineMeshTest : public testing::Test {
protected:
    SplineMeshTest() {
        Assets().Define("road/Bend", R"({"name": "Bend",
            "components": {"Spline": {"points": [[0, 0, 0], [0, 1, 10], [6, 1, 18]]}},
            "children": [{"name": "Deck", "position": [0, 0.1, 0], "components": {"MeshRenderer": {},
                "SplineMesh": {"segmentLength": 1.5, "strips": [
                    {"profile": [[-2, 0], [2, 0]], "colors": ["#ffffff", "#ff0000"]},
                    {"profile": [[2.2, 0], [2.2, -0.5]], "mirror": true}]}}}]})");
    }

    /// A copy of the road, with its deck's mesh built.
    Node& Place(Vec3 position, Quat rotation) { return Template::Named("road/Bend").Instantiate(position, rotation); }

    static MeshRenderer& Deck(const Node& road) { return *road.Find("Deck")->Get<MeshRenderer>(); }
    static SplineMesh& Builder(const Node& road) { return *road.Find("Deck")->Get<SplineMesh>(); }

    /// The mesh that the deck of this copy would have were it built where the copy stands.
    static Mesh BuiltInPlace(Node& road) {
        const std::shared_ptr<Mesh> before = Deck(road).mesh;
        Builder(road).Rebuild();
        Mesh fresh = *Deck(road).mesh;
        Deck(road).mesh = before;
        return fresh;
    }

    static void ExpectSameShape(const Mesh& actual, const Mesh& expected) {
        ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
        EXPECT_EQ(actual.indices, expected.indices);
        for (std::size_t i = 0; i < actual.vertices.size(); ++i) {
            EXPECT_LT(glm::distance(actual.vertices[i].position, expected.vertices[i].position), 1e-4f) << i;
            EXPECT_LT(glm::distance(Vec3(actual.vertices[i].normal), Vec3(expected.vertices[i].normal)), 1e-4f) << i;
            EXPECT_EQ(actual.vertices[i].color, expected.vertices[i].color) << i;
        }
    }

    test::TestApp app;
};

TEST_F(SplineMeshTest, CopiesMovedAndTurnedAboutUpShareTheMeshThatEachWouldBuild) {
    Node& first = Place(Vec3(0), kNoRotation);
    Node& moved = Place({40, -3, 250}, kNoRotation);
    Node& turned = Place({-12, 7, 90}, AngleAxis(35, kUp));
    ASSERT_TRUE(Deck(first).mesh);
    EXPECT_FALSE(Deck(first).mesh->vertices.empty());
    EXPECT_EQ(Deck(moved).mesh, Deck(first).mesh);
    EXPECT_EQ(Deck(turned).mesh, Deck(first).mesh);
    for (Node* road : {&first, &moved, &turned}) ExpectSameShape(*Deck(*road).mesh, BuiltInPlace(*road));

    // A tilted road bends differently against the level world, so it builds its own.
    Node& tilted = Place({0, 0, 50}, AngleAxis(20, kRight));
    EXPECT_NE(Deck(tilted).mesh, Deck(first).mesh);
    ExpectSameShape(*Deck(tilted).mesh, BuiltInPlace(tilted));
}

TEST_F(SplineMeshTest, ACopyThatDiffersOrIsRebuiltHasAMeshOfItsOwn) {
    Node& first = Place(Vec3(0), kNoRotation);
    Node& second = Place({0, 0, 30}, kNoRotation);
    const Mesh before = *Deck(first).mesh;

    // Rebuilt after a change, one copy leaves the other's mesh, and the shared one, as they were.
    Builder(second).segmentLength = 4;
    Builder(second).Rebuild();
    EXPECT_NE(Deck(second).mesh, Deck(first).mesh);
    EXPECT_LT(Deck(second).mesh->vertices.size(), before.vertices.size());
    ExpectSameShape(*Deck(first).mesh, before);
    EXPECT_EQ(Place({0, 0, 60}, kNoRotation).Find("Deck")->Get<MeshRenderer>()->mesh, Deck(first).mesh);

    // A copy whose road is bent another way before it is built does not take the first one's mesh.
    const Template bend = Template::Named("road/Bend");
    Node& holder = Node::Create("holder");
    holder.SetActive(false);
    Node& reshaped = bend.Instantiate(&holder);
    reshaped.Get<Spline>()->SetPoint(2, {-6, 1, 18});
    holder.SetActive(true);
    EXPECT_NE(Deck(reshaped).mesh, Deck(first).mesh);
    ExpectSameShape(*Deck(reshaped).mesh, BuiltInPlace(reshaped));
}

TEST_F(SplineMeshTest, TheMeshGoesWithTheLastCopyThatDrawsIt) {
    Node& first = Place(Vec3(0), kNoRotation);
    const std::weak_ptr<Mesh> shared = Deck(first).mesh;
    const Mesh shape = *Deck(first).mesh;
    first.DestroyNow();
    app.Frames(1);
    EXPECT_TRUE(shared.expired());
    Node& again = Place({5, 0, 5}, kNoRotation);
    ExpectSameShape(*Deck(again).mesh, shape);
}

}  // namespace
}  // namespace engine
