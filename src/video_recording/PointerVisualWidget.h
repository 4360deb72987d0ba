#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "video_recording/VideoRecordingSettings.h"

namespace video_recording {

/// One picture of a pointing hand, whose pivot is the fingertip.
class PointerVisualWidget : public engine::Component {
public:
    static constexpr float ClickScaleAmount = 0.75f;
    static constexpr float ClickScaleDuration = 0.1f;  // seconds of game time

    engine::Ref<engine::Image> pointerImage;

    static void Describe(engine::Fields<PointerVisualWidget>& f) {
        f("pointerImage", &PointerVisualWidget::pointerImage);
    }

    /// `size` pixels high, with the picture's aspect.
    void SetSize(int size);
    /// Puts the fingertip on a screen point.
    void SetPosition(engine::Vec2 screenPoint);
    void SetPointerDown() { Press(ClickScaleAmount); }
    void SetPointerUp() { Press(1); }
    void SetClickStyle(ClickStyle style) { _clickStyle = style; }

private:
    void Press(float scale);

    ClickStyle _clickStyle = ClickStyle::Scale;
    engine::Tween _clickSequence;
};

/// Holds the three hands and shows one of them; the rest is passed to that one.
class PointerVisualController : public engine::Component {
public:
    engine::Ref<PointerVisualWidget> handCartoonWhiteWidget, handCartoonSkinWidget, handRealisticWomanWidget;

    static void Describe(engine::Fields<PointerVisualController>& f) {
        f("handCartoonWhiteWidget", &PointerVisualController::handCartoonWhiteWidget)(
            "handCartoonSkinWidget", &PointerVisualController::handCartoonSkinWidget)(
            "handRealisticWomanWidget", &PointerVisualController::handRealisticWomanWidget);
    }

    /// Null before a style is set.
    PointerVisualWidget* ActiveWidget() const { return _activePointerWidget.Get(); }

    void SetPointerStyle(PointerStyle style);
    void SetClickStyle(ClickStyle style);
    void SetSize(int size);
    void SetPointerDown();
    void SetPointerUp();
    void SetPosition(engine::Vec2 screenPoint);

    void OnCreate() override;

private:
    void Deactivate();

    engine::Ref<PointerVisualWidget> _activePointerWidget;
};

}  // namespace video_recording
