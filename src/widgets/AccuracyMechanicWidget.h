#pragma once

#include "widgets/GradientColorImage.h"

namespace widgets {

/// A pin that swings over a bar; a tap scores how close it is to the target area.
class AccuracyMechanicWidget : public engine::Component {
public:
    engine::Ref<GradientColorImage> gradientColorImage;
    engine::Ref<engine::Image> pinImage;
    engine::Color falseAreaColor = GradientColorImage::kDefaultBack;
    engine::Color correctAreaColor = GradientColorImage::kDefaultFore;
    float correctAreaPosition = 0.5f;  // of its centre, 0..1 along the bar
    float correctAreaWidth = 0.25f;
    float correctAreaSolidifyFactor = 0;  // the share of the area that scores 1
    float pinLoopDuration = 2;            // seconds of game time, out and back
    bool autoRandomPosition = false;

    engine::Event<float> OnUserClicked;  // the score, 0..1

    static void Describe(engine::Fields<AccuracyMechanicWidget>& f);

    /// From 0, at the left end, to 1, at the right; the area always lies within the bar.
    void SetCorrectAreaPosition(float position);
    void SetRandomCorrectAreaPosition();

    void OnEnable() override;
    void OnUpdate() override;

private:
    void UpdateLook();
    float ScoreAt(float movementFactor) const;

    double _pinClockOrigin = 0;
};

}  // namespace widgets
