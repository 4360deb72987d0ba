/*
 * Checks the two compact forms a mesh keeps its data in: normals rounded to fixed steps, and
 * indices that stay 16 bits wide until one needs more. The first tests pack and unpack single
 * normals and then follow one through Append under a turn and a stretch. The later ones push
 * indices past 65535, by hand and by merging two meshes.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// One step of a packed part, with 1.0 stored as 32767.
constexpr float kNormalStep = 1 / 32767.f;

TEST(MeshTest, ANormalComesBackWithinHalfAStepOfEachPart) {
    std::vector<Vec3> normals{kUp,
                              -kUp,
                              kForward,
                              -kForward,
                              Vec3(1, 0, 0),
                              Vec3(-1, 0, 0),
                              Normalized(Vec3(1, 1, 1)),
                              Normalized(Vec3(-0.3f, 0.001f, 0.95f)),
                              Vec3(0.5f, -0.25f, 0),
                              Vec3(0)};
    for (int i = 0; i < 200; ++i) {
        const float turn = i * 0.37f, rise = std::sin(i * 1.3f);
        normals.push_back(
            Vec3(std::cos(turn) * std::sqrt(1 - rise * rise), rise, std::sin(turn) * std::sqrt(1 - rise * rise)));
    }
    for (Vec3 normal : normals) {
        const Vec3 back = PackedNormal(normal);
        for (int part = 0; part < 3; ++part) {
            // Rounding to the nearest step errs by half a step at worst. The 0.5 above reaches
            // that, since 0.5 * 32767 = 16383.5, so the 1e-7 leaves room for float error.
            EXPECT_LE(std::abs(back[part] - normal[part]), kNormalStep / 2 + 1e-7f)
                << normal.x << ' ' << normal.y << ' ' << normal.z;
        }
        EXPECT_EQ(PackedNormal(back), PackedNormal(normal)) << "packing again moves it";
    }
}

TEST(MeshTest, APartBeyondOneIsHeldAtOne) {
    const Vec3 back = PackedNormal(Vec3(2, -3, 0.5f));
    EXPECT_EQ(back.x, 1);
    EXPECT_EQ(back.y, -1);
    EXPECT_NEAR(back.z, 0.5f, kNormalStep / 2);
}

TEST(MeshTest, AppendedNormalsTurnWithThePieceAndStayWhole) {
    Mesh piece;
    piece.vertices.push_back({.normal = Normalized(Vec3(0.2f, 0.9f, -0.4f))});
    piece.indices = {0, 0, 0};
    Mesh mesh;
    const Mat4 turn = glm::rotate(Mat4(1), 0.7f, Normalized(Vec3(1, 2, 3)));
    // The stretch applies before the turn and is uneven, so the normal needs the inverse
    // transpose; the plain matrix would tilt it off the surface.
    mesh.Append(piece, glm::scale(turn, Vec3(3, 0.5f, 2)));
    const Vec3 expected =
        Normalized(glm::transpose(glm::inverse(glm::mat3(turn) * glm::mat3(glm::scale(Mat4(1), Vec3(3, 0.5f, 2))))) *
                   Vec3(piece.vertices[0].normal));
    EXPECT_LT(glm::distance(Vec3(mesh.vertices[0].normal), expected), 2 * kNormalStep);
}

TEST(MeshTest, IndicesGoOnPast16BitsWithTheirEarlierOnes) {
    Mesh::Indices indices{0, 65535, 7};
    ASSERT_TRUE(indices.Short());
    // 65535 still fits in 16 bits. 65536 would wrap to 0, which the unequal list below would
    // match.
    indices.push_back(65536);
    indices.push_back(3);
    EXPECT_FALSE(indices.Short());
    ASSERT_TRUE(indices.Long());
    EXPECT_EQ(*indices.Long(), (std::vector<std::uint32_t>{0, 65535, 7, 65536, 3}));
    EXPECT_EQ(indices, (Mesh::Indices{0, 65535, 7, 65536, 3}));
    EXPECT_NE(indices, (Mesh::Indices{0, 65535, 7, 0, 3}));

    indices.clear();
    indices.push_back(9);
    ASSERT_TRUE(indices.Short());
    EXPECT_EQ(*indices.Short(), std::vector<std::uint16_t>{9});
}

TEST(MeshTest, AMergeOfMoreVerticesThan16BitsNamesKeepsEveryIndex) {
    Mesh piece;
    piece.vertices.resize(40000);
    piece.indices = {0, 1, 39999};
    Mesh mesh;
    mesh.Append(piece, Mat4(1));
    // The second piece's indices move up by the 40000 vertices already there: 39999 becomes 79999,
    // the only one past 65535.
    mesh.Append(piece, Mat4(1));
    ASSERT_TRUE(mesh.indices.Long());
    EXPECT_EQ(*mesh.indices.Long(), (std::vector<std::uint32_t>{0, 1, 39999, 40000, 40001, 79999}));
}

}  // namespace
}  // namespace engine
