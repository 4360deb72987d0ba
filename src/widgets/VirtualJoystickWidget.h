#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace widgets {

/// An on-screen stick, which may appear under the finger and fade away after it lifts.
class VirtualJoystickWidget : public engine::Control {
public:
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;  // base and knob; as large as the widget
    engine::Ref<engine::Image> knobImage;
    bool resetOnInputUp = true;
    float knobMoveRadius = 105;
    bool useDynamicPositioning = false;
    bool autoHideAtDynamicPositioning = true;
    float autoHideFadeDelay = 0.25f;  // seconds of game time
    float autoHideFadeDuration = 0.75f;
    bool autoHideWaitInitialInput = true;

    engine::Vec2 Value{0};  // within the unit circle
    engine::Event<engine::Vec2> OnValueChanged;

    static void Describe(engine::Fields<VirtualJoystickWidget>& f);

    void Reset();

    void OnCreate() override;
    void OnEnable() override { _pressed = _touched = false; }
    void OnLateUpdate() override;
    bool WantsDrags() const override { return true; }
    void OnPointerDown(engine::Vec2 position) override;
    void OnDrag(engine::Vec2 position) override;
    void OnPointerUp(engine::Vec2 position) override;

private:
    bool _pressed = false;
    bool _touched = false;
    double _lastReleaseTime = std::numeric_limits<float>::lowest() / 2;
};

}  // namespace widgets
