/*
 * Shows one of several hand pictures, places it at a screen point and shrinks it on a press. The
 * controller picks the active widget by style and forwards later calls to it; while there is none,
 * those calls do nothing.
 */
#include "video_recording/PointerVisualWidget.h"

namespace video_recording {

void PointerVisualWidget::SetSize(int size) {
    // Starts from the picture's own size, so repeated calls do not build on an earlier result.
    pointerImage->SetNativeSize();
    engine::UiRect& rect = pointerImage->rect();
    const engine::Vec2 native = rect.size;
    // Avoids a division by zero; the picture then keeps its native size.
    if (native.y <= 0) return;
    // A native size of 300 by 400 with size 200 gives 150 by 200.
    rect.size = {native.x / native.y * static_cast<float>(size), static_cast<float>(size)};
}

void PointerVisualWidget::SetPosition(engine::Vec2 screenPoint) {
    engine::Node* parent = pointerImage->node().Parent();
    engine::UiRect* parentRect = parent ? parent->Get<engine::UiRect>() : nullptr;
    if (!parentRect) return;
    // The anchored position is in the parent's space, so the point is converted first; if that
    // fails, the hand stays where it is.
    if (const std::optional<engine::Vec2> local = parentRect->TryScreenToLocal(screenPoint)) {
        pointerImage->rect().SetAnchoredPosition(*local);
    }
}

void PointerVisualWidget::Press(float scale) {
    // A quick tap releases before the press has finished; the old tween is ended so that two do
    // not drive the same scale.
    _clickSequence.Kill();
    if (_clickStyle == ClickStyle::Scale) _clickSequence = pointerImage->node().TweenScale(scale, ClickScaleDuration);
}

void PointerVisualController::OnCreate() { Deactivate(); }

void PointerVisualController::Deactivate() {
    for (PointerVisualWidget* widget :
         {handCartoonWhiteWidget.Get(), handCartoonSkinWidget.Get(), handRealisticWomanWidget.Get()}) {
        if (widget) widget->node().SetActive(false);
    }
}

void PointerVisualController::SetPointerStyle(PointerStyle style) {
    // Hides all hands first, so that a change of style never leaves two visible.
    Deactivate();
    switch (style) {
        case PointerStyle::HandCartoonWhite: _activePointerWidget = handCartoonWhiteWidget; break;
        case PointerStyle::HandCartoonSkin: _activePointerWidget = handCartoonSkinWidget; break;
        case PointerStyle::HandRealisticWoman: _activePointerWidget = handRealisticWomanWidget; break;
    }
    if (_activePointerWidget) _activePointerWidget->node().SetActive(true);
}

// Reaches the active hand only; a hand chosen later keeps its own click style and needs this call
// again.
void PointerVisualController::SetClickStyle(ClickStyle style) {
    if (_activePointerWidget) _activePointerWidget->SetClickStyle(style);
}

void PointerVisualController::SetSize(int size) {
    if (_activePointerWidget) _activePointerWidget->SetSize(size);
}

void PointerVisualController::SetPointerDown() {
    if (_activePointerWidget) _activePointerWidget->SetPointerDown();
}

void PointerVisualController::SetPointerUp() {
    if (_activePointerWidget) _activePointerWidget->SetPointerUp();
}

void PointerVisualController::SetPosition(engine::Vec2 screenPoint) {
    if (_activePointerWidget) _activePointerWidget->SetPosition(screenPoint);
}

}  // namespace video_recording
