/*
 * Relates canvases to the window: their scale, their place and the matrix that takes their world
 * space to pixels. It also adds up the canvas groups above a node, which both drawing and pointer
 * tests start from.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& f) {
    f("world", &Canvas::world)("referenceSize", &Canvas::referenceSize)("sortOrder", &Canvas::sortOrder);
}

void Canvas::OnCreate() {
    Shared<UiSystem>().Add(*this);
    Place();
}

float Canvas::Scale() const {
    // The smaller ratio wins, so the whole reference fits: a 1080 by 2400 window against 1080 by
    // 1920 gives min(1, 1.25) = 1. The floors of 1 keep a zero size from dividing by zero.
    const Vec2 fit = glm::max(Screen().size, 1.f) / glm::max(referenceSize, 1.f);
    return std::min(fit.x, fit.y);
}

void Canvas::Place() {
    if (world) return;
    const Node* parent = node().Parent();
    const Vec3 middle(Screen().size / 2.f, 0);
    // Dividing by the parent's scale cancels it, so the canvas ends up at Scale() in the world.
    const Vec3 scale = Scale() / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vec3(1));
    if (node().LocalScale() != scale) node().SetLocalScale(scale);
    if (node().Position() != middle) node().SetPosition(middle);
}

std::optional<Mat4> Canvas::WorldToPixels(const Camera* camera) const {
    if (!world) return Mat4(1);
    if (!camera) return std::nullopt;
    const Vec3 half(Screen().size / 2.f, 0);
    // Takes -1..1 to 0..size: after the division by w, x = -1 lands on 0 and x = 1 on the width.
    return Compose(half, kNoRotation, half) * camera->Projection() * camera->View();
}

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksRaycasts = shown;
}

Tween CanvasGroup::TweenAlpha(float to, float seconds) { return TweenField(*this, alpha, to, seconds); }

GroupState GroupState::Of(const Node* node) {
    GroupState state;
    for (; node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>()) state.Include(*group);
    }
    return state;
}

void GroupState::Include(const CanvasGroup& group) {
    if (!group.IsEnabled()) return;
    alpha *= Clamp01(group.alpha);
    interactable &= group.interactable;
    blocksRaycasts &= group.blocksRaycasts;
}

}  // namespace engine
