/*
 * Turns a sprite into one quad, sized to fit its box, pushed back from the eye and, for
 * billboards, turned to the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/camera/Camera.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Base<Renderer>()("sprite", &SpriteRenderer::sprite)("size", &SpriteRenderer::size);
    f("billboard", &SpriteRenderer::billboard)("additive", &SpriteRenderer::additive);
    f("setBack", &SpriteRenderer::setBack);
}

Bounds SpriteRenderer::LocalBounds() const {
    return {Vec3(0), billboard ? Vec3(std::max(size.x, size.y) / 2) : Vec3(size / 2.f, 0)};
}

void SpriteRenderer::Emit(DrawList& list, const Camera& camera) {
    if (!sprite) return;
    // The smaller ratio keeps the proportions: a 200 by 100 sprite in a 1 by 1 box becomes 1 by
    // 0.5, so half is (0.5, 0.25).
    const Vec2 half = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y) / 2.f;
    const Mat4& world = node().WorldMatrix();
    Vec3 x = world[0] * half.x, y = world[1] * half.y;
    if (billboard) {
        // Takes only the lengths, so the node's scale still counts but its rotation does not.
        x = camera.node().Right() * glm::length(x);
        y = camera.node().Up() * glm::length(y);
    }
    const Vec3 center = Vec3(world[3]) + Normalized(Vec3(world[3]) - camera.node().Position()) * setBack;
    const AtlasRegion region = sprite->Region(2 * glm::length(y) * PaintedPixelsPerUnit(camera, center));
    list.AddQuad({center - x - y, center + x - y, center + x + y, center - x + y}, region,
                 DrawList::Premultiplied(color, additive));
}

}  // namespace engine
