/*
 * Draws what Countdown computes: the share left as a fill, the seconds as text and the warning as
 * a colour blend.
 */
#include "widgets/CountdownClockWidget.h"

namespace widgets {

void CountdownClockWidget::Describe(engine::Fields<CountdownClockWidget>& f) {
    f.Base<Countdown>()("fillImage", &CountdownClockWidget::fillImage)("timerText", &CountdownClockWidget::timerText);
    f("timerFormat", &CountdownClockWidget::timerFormat);
}

void CountdownClockWidget::OnCreate() {
    // Kept as the blend's starting point; blending from the current colour would drift towards the
    // warning colour.
    _fillColor = fillImage->color;
    _textColor = timerText->color;
    // Gives an empty clock at zero until a countdown runs.
    ShowShareLeft(0);
    ShowSeconds(0);
}

void CountdownClockWidget::ShowSeconds(int seconds) {
    timerText->text = FormatSeconds(seconds, static_cast<int>(timerFormat));
}

void CountdownClockWidget::ShowShareLeft(float share) { fillImage->fillAmount = share; }

void CountdownClockWidget::ShowWarning(float colorShare, float) {
    fillImage->color = engine::Lerp(_fillColor, warningColor, colorShare);
    timerText->color = engine::Lerp(_textColor, warningColor, colorShare);
}

}  // namespace widgets
