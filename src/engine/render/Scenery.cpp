/*
 * Builds the sky, cloud and sea meshes that surround the camera from fixed tables of angles and
 * radii. The sky and the sea are lists of ring points ordered from the outermost inward, which one
 * helper turns about the vertical and stitches into triangles. The clouds are separate quads whose
 * corners are directions, made from a bearing and an elevation by the same conversion that the
 * sky's rings use.
 */
#include "engine/render/Scenery.h"

#include <span>

#include "engine/core/Random.h"

namespace engine {
namespace {

Vec3 SkyDirection(float bearing, float elevation) { return Euler({-elevation, bearing, 0}) * kForward; }

/// Joins rings, each a point turned about y, from the outermost inward.
Mesh RingedMesh(std::span<const Vec3> rings) {
    constexpr std::uint32_t kSides = 20;
    Mesh mesh;
    for (Vec3 start : rings) {
        for (std::uint32_t side = 0; side < kSides; ++side) {
            mesh.vertices.push_back({AngleAxis(360.f * side / kSides, kUp) * start});
        }
    }
    // Stops one ring short, as each cell reaches into the next ring. b wraps within its own ring:
    // a = 39 gives 39 / 20 * 20 + 40 % 20 = 20.
    for (std::uint32_t a = 0; a + kSides < mesh.vertices.size(); ++a) {
        const std::uint32_t b = a / kSides * kSides + (a + 1) % kSides;
        for (std::uint32_t index : {a, b, b + kSides, a, b + kSides, a + kSides}) mesh.indices.push_back(index);
    }
    mesh.Changed();
    return mesh;
}

}  // namespace

Mesh MakeSkyDome() {
    std::vector<Vec3> rings;
    for (float elevation : {-12.f, -5.5f, -2.2f, -0.2f, 0.1f, 4.f, 9.f, 16.f, 28.f, 50.f, 90.f})
        rings.push_back(SkyDirection(0, elevation));
    return RingedMesh(rings);
}

Clouds MakeClouds() {
    constexpr int kCount = 26;
    constexpr float kElevations[] = {1.2f, 7.5f, 3.2f, 12, 0.8f, 5.5f, 17};
    RandomSource random(3);
    Clouds mesh;
    for (int i = 0; i < kCount; ++i) {
        // Each cloud keeps to the middle of its own slot of 360 / 26, about 13.8 degrees, so the
        // centres of neighbours stay at least 0.4 of a slot apart.
        const float bearing = 360.f * (i + random.Float(0.2f, 0.8f)) / kCount;
        const float elevation = kElevations[i % std::size(kElevations)];
        const float halfWidth = random.Float(3.2f, 4.6f) + elevation * 0.25f, shape = random.Float(-1, 1);
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (Vec2 corner : {Vec2(-1, 0), Vec2(1, 0), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec2 offset = corner * halfWidth * Vec2(1, 0.8f);
            mesh.vertices.push_back({SkyDirection(bearing + offset.x, elevation + offset.y), Vec3(corner, shape)});
        }
        for (int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return mesh;
}

Mesh MakeSea() {
    std::vector<Vec3> rings;
    for (float radius : {1.f, 0.86f, 0.72f, 0.58f, 0.44f, 0.3f, 0.18f, 0.09f, 0.f}) rings.push_back(kForward * radius);
    return RingedMesh(rings);
}

}  // namespace engine
