/*
 * Turns renderers into draws: being enabled, moved or disabled keeps their entry in the shared
 * RendererList up to date, and Submit then hands what is in view to a VisibleSet. A MeshRenderer
 * also tells the chunk it is baked into about these changes, and lets that chunk draw in its place
 * while it can be merged. Draws and shadow casters point at the renderer's own footing, so it must
 * outlive their use.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/RendererList.h"
#include "engine/render/VisibleSet.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& f) { f("color", &Renderer::color); }

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(node().WorldMatrix()); }

Tween Renderer::TweenAlpha(float alpha, float seconds) { return TweenField(*this, color.a, alpha, seconds); }

void Renderer::OnEnable() { Shared<RendererList>().Add(*this); }

void Renderer::OnMoved() { Shared<RendererList>().MarkMoved(*this); }

void Renderer::OnDisable() { Shared<RendererList>().Remove(*this); }

void Material::Describe(Fields<Material>& f) {
    f("surface", &Material::surface)("color", &Material::color)("textureOffset", &Material::textureOffset);
}

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f.Base<Renderer>()("model", &MeshRenderer::model)("material", &MeshRenderer::material);
    f("castsShadow", &MeshRenderer::castsShadow);
    f("shapeWeight", &MeshRenderer::shapeWeight)("shapeScale", &MeshRenderer::shapeScale);
}

const Mesh* MeshRenderer::CurrentMesh(int detail) const {
    if (mesh) return mesh.get();
    return model ? model->GetMesh(detail).get() : nullptr;
}

// With a shape scale of 0.3 and a weight of 50, the mesh is drawn at 0.65 of its size.
Vec3 MeshRenderer::BlendScale() const { return Lerp(shapeScale, Vec3(1), shapeWeight / 100); }

Mat4 MeshRenderer::MeshMatrix() const { return glm::scale(node().WorldMatrix(), BlendScale()); }

bool MeshRenderer::CanMerge() const {
    const Mesh* full = CurrentMesh();
    return full && !full->skinned && material.surface == Material::Surface::Lit && color.a * material.color.a >= 1;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* current = CurrentMesh();
    if (!current) return {};
    // A negative scale mirrors the center, but the extents must stay positive.
    return {current->bounds.center * BlendScale(), current->bounds.extents * glm::abs(BlendScale())};
}

void MeshRenderer::InvalidateChunk() {
    if (chunk_) chunk_->Invalidate();
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    InvalidateChunk();
    // Submit looks the skeleton up again, as the node may have other parents by now.
    skeleton_ = nullptr;
}

void MeshRenderer::OnMoved() {
    Renderer::OnMoved();
    InvalidateChunk();
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    InvalidateChunk();
}

void MeshRenderer::Submit(VisibleSet& visible) {
    const Mesh* full = CurrentMesh();
    const Color tint = color * material.color;
    // A piece faded out completely leaves here, so it casts no shadow either.
    if (!full || full->indices.empty() || tint.a <= 0) return;
    if (full->skinned && !skeleton_) skeleton_ = node().GetInParents<Skeleton>();

    MeshDraw draw{.matrix = MeshMatrix(), .color = tint, .surface = material.surface};
    draw.textureOffset = material.textureOffset;
    draw.skeleton = full->skinned ? skeleton_.Get() : nullptr;
    draw.bounds = full->bounds.Transformed(draw.matrix);
    const float scale = std::max(glm::length(Vec3(draw.matrix[0])), glm::length(Vec3(draw.matrix[1])));
    if (draw.skeleton) {
        // A pose can carry the body far from its node, but not far from its hips.
        constexpr float kBodyReach = 1.7f;
        draw.bounds = {(*draw.skeleton)[Bone::Hips].Position(), Vec3(kBodyReach * scale)};
    }

    // This comes before the view test, since a piece out of view can still throw its shadow into
    // it. A baked piece also casts when its chunk does.
    if (castsShadow || (chunk_ && chunk_->castsShadow)) {
        constexpr float kBodyShadowRadius = 0.42f;
        const Vec3 half = draw.skeleton ? Vec3(kBodyShadowRadius) : full->bounds.extents;
        // The ground side of a posed body is taken as one unit of scale below the hips, whatever
        // the pose.
        const float bottom = draw.skeleton ? draw.bounds.center.y - scale : draw.bounds.Min().y;
        const glm::mat3 axes = draw.skeleton ? glm::mat3(scale) : glm::mat3(draw.matrix);
        visible.AddCaster({draw.bounds.center, {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z}, bottom, tint.a,
                           &footing_});
    }
    if (!visible.Sees(draw.bounds)) return;

    const int detail = visible.DetailFor(draw.bounds, scale);
    // The chunk stands in for this piece alone in drawing; its shadow was added above. A piece
    // that has turned see-through since it was baked fails CanMerge and draws itself.
    if (chunk_ && CanMerge()) return visible.AddChunk(*chunk_, detail);
    draw.mesh = CurrentMesh(detail);
    draw.owner = &footing_;
    visible.AddMesh(draw);
}

float QuadRenderer::PaintedPixelsPerUnit(const Camera& camera, Vec3 point) {
    constexpr float kNearest = 3;
    // The distance is measured along the camera's forward axis, so turning the camera does not
    // change the result, and anything nearer than 3 units counts as 3.
    const Vec3 eye = camera.node().Position();
    const float distance = std::max(kNearest, glm::distance(point, eye));
    // Rounds to a whole power of two, then goes a quarter step up: anything from about 91 to 181
    // pixels per unit is painted at 2^7.25, about 152.
    return std::exp2(std::round(std::log2(camera.PixelsPerUnit(eye + camera.node().Forward() * distance)) + 0.25f));
}

void QuadRenderer::Submit(VisibleSet& visible) {
    if (color.a <= 0) return;
    const Bounds bounds = WorldBounds();
    if (visible.Sees(bounds)) visible.AddQuads(*this, bounds.center);
}

}  // namespace engine
