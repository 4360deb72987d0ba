/*
 * Gathers what one camera can see and puts it in drawing order. Collect sets up the view, then has
 * nearby renderers submit themselves through Sees, DetailFor and the Add methods, which rely on
 * that view. Opaque meshes are sorted near to far, blended items far to near. EmitQuads then turns
 * the blended list into quads and panes, so it must follow Collect.
 */
#include "engine/render/VisibleSet.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/RendererList.h"

namespace engine {

void VisibleSet::Collect(const Camera& camera, float range) {
    eye_ = camera.node().Position();
    range_ = range;
    // Signs stand upright, so their order is taken along the ground, unless the camera looks steeply down.
    const Vec3 forward = camera.node().Forward();
    depthAxis_ = std::abs(forward.y) < 0.8f ? Normalized(Flat(forward)) : forward;
    pixelsAtOneUnit_ = camera.Projection()[1][1] * Screen().size.y / 2;
    // With the rows at hand, a point is inside the left edge when x + w >= 0, which is its dot
    // product with rows[3] + rows[0]. The planes are not normalized, as only the sign is used.
    const Mat4 rows = glm::transpose(camera.Projection() * camera.View());
    sidePlanes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};

    solid.clear();
    blended_.clear();
    chunks_.clear();
    casters_.clear();
    Shared<RendererList>().ForEachNear(eye_, range, [this](Renderer& renderer, std::uint32_t order) {
        order_ = order;
        renderer.Submit(*this);
    });
    // Merged only now, since a later renderer may still have asked for finer detail of the same
    // chunk.
    for (const auto& [chunk, detail] : chunks_) {
        const Mesh& mesh = chunk->Merged(detail);
        AddMesh({.mesh = &mesh, .bounds = mesh.bounds});
    }

    std::ranges::sort(solid, {}, [](const MeshDraw& draw) {
        return std::pair(draw.surface == Material::Surface::Water, draw.distance);
    });
    std::ranges::sort(blended_, {}, [](const Blended& item) { return std::pair(-item.depth, item.order); });
}

// Reads the collected lists without changing them, so it can run again after one Collect.
void VisibleSet::EmitQuads(const Camera& camera) {
    quads.Clear();
    glass.clear();
    for (const ShadowCaster& caster : casters_) EmitShadow(quads, caster, solid);
    for (const Blended& item : blended_) {
        if (item.renderer) {
            item.renderer->Emit(quads, camera);
        } else {
            // Marks the place between quads: at 12 indices, the pane is drawn after the first 12.
            glass.push_back({item.draw, static_cast<std::uint32_t>(quads.indices.size())});
        }
    }
    EmitDebugLines(quads, camera);
}

float VisibleSet::DistanceTo(const Bounds& bounds) const {
    return glm::length(glm::max(glm::abs(eye_ - bounds.center) - bounds.extents, 0.f));
}

bool VisibleSet::Sees(const Bounds& bounds) const {
    for (const Vec4& plane : sidePlanes_) {
        if (glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) < 0) return false;
    }
    constexpr float kSmallestRadiusInPixels = 1.5f;
    const float distance = DistanceTo(bounds);
    // Multiplying instead of dividing keeps a distance of zero valid.
    return distance <= range_ && glm::length(bounds.extents) * pixelsAtOneUnit_ >= kSmallestRadiusInPixels * distance;
}

int VisibleSet::DetailFor(const Bounds& bounds, float scale) const {
    // At 800 pixels for one unit and a scale of 1, detail is 0 nearer than about 15 units, 1 up to
    // about 33 and 2 beyond.
    const float pixelsPerUnit = pixelsAtOneUnit_ * scale / std::max(DistanceTo(bounds), 0.01f);
    return pixelsPerUnit > 52 ? 0 : pixelsPerUnit > 24 ? 1 : 2;
}

void VisibleSet::AddMesh(MeshDraw draw) {
    draw.distance = DistanceTo(draw.bounds);
    if (draw.surface == Material::Surface::Transparent || draw.color.a < 1) {
        // A pane goes behind whatever is written on it.
        constexpr float kPaneBias = 0.3f;
        blended_.push_back({DepthOf(draw.bounds.center) + kPaneBias, order_, nullptr, draw});
    } else {
        solid.push_back(draw);
    }
}

void VisibleSet::AddChunk(BakedChunk& chunk, int detail) {
    const auto found = std::ranges::find(chunks_, &chunk, &std::pair<BakedChunk*, int>::first);
    if (found == chunks_.end()) {
        chunks_.emplace_back(&chunk, detail);
    } else {
        found->second = std::min(found->second, detail);
    }
}

void VisibleSet::AddQuads(QuadRenderer& renderer, Vec3 center) {
    // In whole steps, so that rounding never swaps two that lie in one plane.
    constexpr float kDepthSteps = 200;
    blended_.push_back({std::round(DepthOf(center) * kDepthSteps) / kDepthSteps, order_, &renderer});
}

void VisibleSet::AddCaster(ShadowCaster caster) {
    constexpr float kShadowRange = 60, kFadeLength = 15, kDeepestDrop = 4;
    if (!Quality().shadows) return;
    // Fades from 45 units to nothing at 60; at 50 a third is already gone.
    caster.opacity *= Clamp01((kShadowRange - glm::distance(caster.center, eye_)) / kFadeLength);
    Vec3 reach{0.5f};
    for (Vec3 axis : caster.halfAxes) reach += glm::abs(axis);
    // Reaches down as well, since a caster above the view can still drop its shadow into it.
    const Bounds column = Bounds::Between(caster.center - reach - kUp * kDeepestDrop, caster.center + reach);
    if (caster.opacity > 0 && Sees(column)) casters_.push_back(caster);
}

}  // namespace engine
