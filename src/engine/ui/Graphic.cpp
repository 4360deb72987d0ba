/*
 * Gives a graphic its rectangle on first need and tweens its colour.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& f) {
    f("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget)("material", &Graphic::material);
}

UiRect& Graphic::rect() const {
    if (!rect_) rect_ = node().Get<UiRect>();
    // NativeSize is virtual, so the kind of graphic sets the size; a rectangle already on the node
    // keeps its own.
    if (!rect_) rect_ = node().Add<UiRect>([this](UiRect& added) { added.size = NativeSize(); });
    return *rect_;
}

Tween Graphic::TweenAlpha(float to, float seconds) { return TweenField(*this, color.a, to, seconds); }

Tween Graphic::TweenColor(Color to, float seconds) { return TweenField(*this, color, to, seconds); }

}  // namespace engine
