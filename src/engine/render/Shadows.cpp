/*
 * Draws blob shadows as soft, tinted quads laid on whatever ground is under a caster. The box's
 * axes give the size of the spot, a ray straight down through nearby meshes gives its height and
 * slope, and the result is kept in the caster's footing so that the search does not run each
 * frame. The quad then takes its texture from the atlas and fades with the caster's height.
 */
#include "engine/render/Shadows.h"

#include <algorithm>

#include "engine/render/VisibleSet.h"

namespace engine {
namespace {

constexpr Color kShadowColor{0.2f, 0.13f, 0.56f, 0.38f};
constexpr float kShadowFadeHeight = 9;

/// Raises `best` to the highest face of the mesh that lies under the point and looks up.
void FindGroundOn(const MeshDraw& surface, Vec3 point, std::optional<GroundPoint>& best) {
    // The ray is moved into the mesh's space, so no vertex has to be transformed. `down` is not
    // normalized there, which keeps `drop` in world units even when the matrix scales.
    const Mat4 toMesh = glm::inverse(surface.matrix);
    const Vec3 origin = toMesh * Vec4(point, 1), down = toMesh * Vec4(-kUp, 0);
    const Mesh& mesh = *surface.mesh;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
        const Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
        const Vec3 normal = glm::cross(ab, ac);
        const float facing = -glm::dot(down, normal);
        // Written as a negation so that a NaN is skipped too, along with faces that are edge-on or
        // look down.
        if (!(facing > 0)) continue;
        const Vec3 side = glm::cross(origin - a, down);
        const float u = glm::dot(ac, side) / facing, v = -glm::dot(ab, side) / facing;
        const float drop = glm::dot(origin - a, normal) / facing;
        // A little slack, so that a point exactly over an edge shared by two triangles does not
        // slip between them.
        constexpr float kSeam = 1e-4f;
        if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || drop < 0) continue;
        if (best && point.y - drop <= best->height) continue;
        const Vec3 up = Normalized(glm::transpose(glm::mat3(toMesh)) * normal);
        // Slopes steeper than 60 degrees do not count as ground. This also bounds the division by
        // normal.y in EmitShadow.
        if (up.y > 0.5f) best = {point.y - drop, up};
    }
}

std::optional<GroundPoint> FindGround(const ShadowCaster& caster, float radius, std::span<const MeshDraw> surfaces) {
    std::optional<GroundPoint> best;
    for (const MeshDraw& surface : surfaces) {
        if (surface.skeleton || surface.owner == caster.footing || !surface.owner) continue;
        const Bounds& bounds = surface.bounds;
        const Vec3 outside = glm::abs(caster.center - bounds.center) - bounds.extents;
        // The centre must lie over the surface's box, and a surface narrower than the spot is
        // passed over.
        if (outside.x > 0 || outside.z > 0 || std::min(bounds.extents.x, bounds.extents.z) < radius) continue;
        if (bounds.Min().y > caster.center.y || (best && bounds.Max().y <= best->height)) continue;
        FindGroundOn(surface, caster.center, best);
    }
    return best;
}

}  // namespace

void EmitShadow(DrawList& list, const ShadowCaster& caster, std::span<const MeshDraw> surfaces) {
    // The spot is an ellipse along the axis that reaches furthest over the ground.
    const Vec3 longest = Flat(std::ranges::max(caster.halfAxes, {}, [](Vec3 axis) { return glm::length(Flat(axis)); }));
    const Vec3 along = Normalized(longest), across{along.z, 0, -along.x};
    float width = 0;
    for (Vec3 axis : caster.halfAxes) width = std::max(width, std::abs(glm::dot(axis, across)));
    const float length = glm::length(longest);
    // Keeps a thin caster's spot from becoming a line: a length of 1 gives a width of at least
    // 0.45, a length of 0.4 at least 0.3.
    width = std::max(width, std::min(length * 0.75f, 0.45f));

    Footing& footing = *caster.footing;
    // A caster at rest reuses its answer, even an empty one, for 20 frames and looks again on the
    // next, in case the ground has changed. Any movement looks at once.
    if (footing.from != caster.center || --footing.framesLeft < 0) {
        constexpr int kFramesBetweenLooks = 20;
        footing = {caster.center, kFramesBetweenLooks, FindGround(caster, width * 0.9f, surfaces)};
    }
    if (!footing.ground) return;

    const float nearness = 1 - Clamp01((caster.bottom - footing.ground->height) / kShadowFadeHeight);
    const Vec3 normal = footing.ground->normal;
    // Tilts a level vector into the plane of the ground by changing only its height, so the spot
    // seen from above keeps its shape.
    const auto onGround = [&](Vec3 flat) { return flat - kUp * glm::dot(flat, normal) / normal.y; };
    const float blur = 0.12f + 0.3f * width;
    const Vec3 x = onGround(along * (length + blur)), y = onGround(across * (width + blur));
    const Vec3 center{caster.center.x, footing.ground->height + 0.03f, caster.center.z};
    list.AddQuad({center - x - y, center + x - y, center + x + y, center - x + y}, SoftDot(),
                 DrawList::Premultiplied(kShadowColor.WithAlpha(kShadowColor.a * nearness * caster.opacity)));
}

AtlasRegion SoftDot() {
    struct SoftDotSlot : AtlasSlot {};
    return SharedAtlas().Keep(Shared<SoftDotSlot>(), [] {
        constexpr int kSize = 48;
        Bitmap bitmap{kSize, kSize};
        for (int i = 0; i < kSize * kSize; ++i) {
            // Pixels 0 to 47 map to -1 to 1, so the rim touches the bitmap's sides and the corners
            // are fully clear.
            const float distance = glm::length(Vec2(i % kSize, i / kSize) / (kSize - 1.f) * 2.f - 1.f);
            const float alpha = 1 - glm::smoothstep(0.35f, 1.f, distance);
            bitmap.pixels.push_back(DrawList::Premultiplied(kWhite.WithAlpha(alpha)));
        }
        return bitmap;
    });
}

}  // namespace engine
