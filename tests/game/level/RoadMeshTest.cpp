#include <gtest/gtest.h>

#include <map>

#include "engine/spline/SplineMesh.h"
#include "game/GameFixture.h"
#include "game/level/Level.h"
#include "game/level/Stage.h"

namespace game {
namespace {

/// The road of the shipped stages, built as a level builds it: turned to follow the road before it, over hills and
/// dips, and the same stage more than once.
class RoadMeshTest : public test::GameFixture {
protected:
    static bool Same(const std::weak_ptr<engine::Mesh>& a, const std::weak_ptr<engine::Mesh>& b) {
        return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
    }

    static constexpr const char* kStages = "RIGHT,N1,LEFT,HILL,RIGHT,DIP,UP,DOWN,SWERVE,RIGHT";

    /// Each road piece of the level by its stage and its own name, with the mesh it draws.
    /// Held weakly, so that a mesh goes as the game would let it go.
    std::multimap<std::string, std::weak_ptr<engine::Mesh>> Pieces() const {
        std::multimap<std::string, std::weak_ptr<engine::Mesh>> pieces;
        for (const auto& stage : Levels().activeLevel->stages) {
            for (const auto& piece : stage->node().GetAllInChildren<engine::SplineMesh>(engine::Search::All)) {
                pieces.emplace(stage->node().name + "/" + piece->node().name,
                               piece->node().Get<engine::MeshRenderer>()->mesh);
            }
        }
        return pieces;
    }
};

TEST_F(RoadMeshTest, EveryPieceDrawsTheMeshItWouldBuildWhereItStands) {
    BuildLevel(kStages);
    int pieces = 0;
    for (const auto& stage : Levels().activeLevel->stages) {
        for (const auto& piece : stage->node().GetAllInChildren<engine::SplineMesh>(engine::Search::All)) {
            engine::MeshRenderer& renderer = *piece->node().Get<engine::MeshRenderer>();
            const std::shared_ptr<engine::Mesh> drawn = renderer.mesh;
            piece->Rebuild();
            const engine::Mesh& inPlace = *renderer.mesh;
            const std::string name = stage->node().name + "/" + piece->node().name;
            ASSERT_EQ(drawn->vertices.size(), inPlace.vertices.size()) << name;
            ASSERT_EQ(drawn->indices, inPlace.indices) << name;
            float furthest = 0;
            for (std::size_t i = 0; i < inPlace.vertices.size(); ++i) {
                furthest = std::max(furthest, glm::distance(drawn->vertices[i].position, inPlace.vertices[i].position));
            }
            EXPECT_LT(furthest, 1e-3f) << name;  // metres
            ++pieces;
        }
    }
    EXPECT_GT(pieces, 20);
}

TEST_F(RoadMeshTest, AStageMetAgainDrawsTheRoadAlreadyBuiltForIt) {
    BuildLevel(kStages);
    const auto first = Pieces();
    // The second and third bends to the right follow a road turned otherwise than the first.
    const auto [from, to] = first.equal_range("BendRight/Deck");
    ASSERT_EQ(std::distance(from, to), 3);
    for (auto piece = std::next(from); piece != to; ++piece) EXPECT_TRUE(Same(piece->second, from->second));

    // The next level is built while the last one's copies still hold their meshes: the stages they share take them.
    BuildLevel("LINES,RIGHT");
    const auto second = Pieces();
    EXPECT_TRUE(Same(second.find("BendRight/Deck")->second, from->second));
    EXPECT_TRUE(Same(second.find("Start/Deck")->second, first.find("Start/Deck")->second));
}

}  // namespace
}  // namespace game
