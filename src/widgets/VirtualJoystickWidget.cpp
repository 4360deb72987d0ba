/*
 * Turns a finger's position into a stick value and moves the knob to match. A press is handled as
 * a first drag, a release may centre the stick again, and both leave marks from which OnLateUpdate
 * works out the opacity each frame.
 */
#include "widgets/VirtualJoystickWidget.h"

#include "widgets/Timing.h"

namespace widgets {

void VirtualJoystickWidget::Describe(engine::Fields<VirtualJoystickWidget>& f) {
    using W = VirtualJoystickWidget;
    f.Base<engine::Control>()("contentCanvasGroup", &W::contentCanvasGroup)("knobImage", &W::knobImage);
    f("resetOnInputUp", &W::resetOnInputUp)("knobMoveRadius", &W::knobMoveRadius);
    f("useDynamicPositioning", &W::useDynamicPositioning);
    f("autoHideAtDynamicPositioning", &W::autoHideAtDynamicPositioning)("autoHideFadeDelay", &W::autoHideFadeDelay);
    f("autoHideFadeDuration", &W::autoHideFadeDuration)("autoHideWaitInitialInput", &W::autoHideWaitInitialInput);
}

void VirtualJoystickWidget::OnCreate() {
    knobImage->rect().anchorMin = knobImage->rect().anchorMax = engine::Vec2(0.5f);
}

void VirtualJoystickWidget::Reset() {
    Value = engine::Vec2(0);
    knobImage->rect().SetAnchoredPosition(Value);
    OnValueChanged(Value);
}

void VirtualJoystickWidget::OnPointerDown(engine::Vec2 position) {
    _touched = true;
    const auto point = node().GetOrAdd<engine::UiRect>().TryScreenToLocal(position);
    // The content moves before OnDrag runs, because OnDrag measures the finger against the
    // content's new place.
    if (useDynamicPositioning && point) contentCanvasGroup->node().SetLocalPosition(engine::Vec3(*point, 0));
    OnDrag(position);
}

void VirtualJoystickWidget::OnDrag(engine::Vec2 position) {
    _pressed = true;
    const auto& content = contentCanvasGroup->node().GetOrAdd<engine::UiRect>();
    const auto point = content.TryScreenToLocal(position);
    if (!point) return;
    // Measured from the centre: with a width of 200 and a minimum of -100, a point at 30 gives 30
    // + 100 - 100 = 30.
    engine::Vec2 offset = *point - content.LocalRect().Min() - engine::ContainerRect(node()).Size() / 2.f;
    // With a radius of 105, an offset of (210, 0) is cut to (105, 0) and gives a Value of (1, 0).
    if (glm::length(offset) > knobMoveRadius) offset = engine::Normalized(offset) * knobMoveRadius;
    knobImage->rect().SetAnchoredPosition(offset);
    // A radius of 0 also ends here, before the division.
    if (offset == engine::Vec2(0)) return;
    Value = offset / knobMoveRadius;
    OnValueChanged(Value);
}

void VirtualJoystickWidget::OnPointerUp(engine::Vec2) {
    if (resetOnInputUp) Reset();
    _pressed = false;
    _lastReleaseTime = engine::Time().now;
}

void VirtualJoystickWidget::OnLateUpdate() {
    const bool hides = useDynamicPositioning && autoHideAtDynamicPositioning;
    const bool stays = !hides || _pressed || (!_touched && autoHideWaitInitialInput);
    // With a delay of 0.25 and a duration of 0.75, the fade starts 0.25 seconds after the release
    // and is complete at 1 second.
    const float faded = Progress(Since(_lastReleaseTime) - autoHideFadeDelay, autoHideFadeDuration);
    contentCanvasGroup->alpha = stays ? 1 : 1 - faded;
}

}  // namespace widgets
