/*
 * Turns game time into a factor from 0 to 1 that runs back and forth, and uses that one factor
 * both to place the pin and to score a tap. The target area is kept in the same 0 to 1 measure, so
 * pin and area compare directly. Changes to the area go through UpdateLook, which copies them to
 * the bar.
 */
#include "widgets/AccuracyMechanicWidget.h"

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "widgets/Timing.h"

namespace widgets {

void AccuracyMechanicWidget::Describe(engine::Fields<AccuracyMechanicWidget>& f) {
    using W = AccuracyMechanicWidget;
    f("gradientColorImage", &W::gradientColorImage)("pinImage", &W::pinImage)("falseAreaColor", &W::falseAreaColor);
    f("correctAreaColor", &W::correctAreaColor)("correctAreaPosition", &W::correctAreaPosition);
    f("correctAreaWidth", &W::correctAreaWidth)("correctAreaSolidifyFactor", &W::correctAreaSolidifyFactor);
    f("pinLoopDuration", &W::pinLoopDuration)("autoRandomPosition", &W::autoRandomPosition);
}

void AccuracyMechanicWidget::SetCorrectAreaPosition(float position) {
    const float width = engine::Clamp01(correctAreaWidth);
    // Keeps half a width free at each end. With a width of 0.25, positions 0, 0.5 and 1 put the
    // centre at 0.125, 0.5 and 0.875.
    correctAreaPosition = width / 2 + engine::Clamp01(position) * (1 - width);
    UpdateLook();
}

void AccuracyMechanicWidget::SetRandomCorrectAreaPosition() { SetCorrectAreaPosition(engine::Random().Float()); }

void AccuracyMechanicWidget::UpdateLook() {
    GradientColorImage& bar = *gradientColorImage;
    bar.backColor = falseAreaColor;
    bar.foreColor = correctAreaColor;
    bar.foreColorPosition = correctAreaPosition;
    bar.foreColorWidth = correctAreaWidth;
    bar.foreColorSolidifyFactor = correctAreaSolidifyFactor;
    bar.UpdateGradientMaterial();
}

void AccuracyMechanicWidget::OnEnable() {
    UpdateLook();
    // Starts a quarter of a loop in, where the factor is 0.5, so the pin begins at the middle
    // moving right.
    _pinClockOrigin = engine::Time().now - pinLoopDuration / 4;
    if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

void AccuracyMechanicWidget::OnUpdate() {
    const float round = Progress(TimeInLoop(Since(_pinClockOrigin), pinLoopDuration), pinLoopDuration);
    // Folds the loop into a there-and-back run: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
    // again.
    const float movementFactor = 2 * std::min(round, 1 - round);
    const float barWidth = gradientColorImage->rect().LocalRect().width;
    pinImage->node().SetLocalPosition(engine::Axis::X, (movementFactor - 0.5f) * barWidth);
    if (!engine::Input().pressed) return;
    // Scored before the area moves, so the tap counts against the area the player saw.
    OnUserClicked(ScoreAt(movementFactor));
    if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

float AccuracyMechanicWidget::ScoreAt(float movementFactor) const {
    const float distance = std::abs(movementFactor - correctAreaPosition), reach = correctAreaWidth / 2;
    // Also catches a width of 0, which would otherwise divide by zero below.
    if (distance >= reach) return 0;
    const float closeness = 1 - distance / reach, slope = 1 - engine::Clamp01(correctAreaSolidifyFactor);
    // With width 0.25 and solidify factor 0.5, reach is 0.125 and slope 0.5: a distance of 0.05
    // has closeness 0.6 and scores 1, while 0.1 has 0.2 and scores 0.4. A slope of 0 always takes
    // the first branch, so it never divides.
    return closeness >= slope ? 1 : closeness / slope;
}

}  // namespace widgets
