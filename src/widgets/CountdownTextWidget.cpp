/*
 * Writes a countdown's seconds into its node's text and blends the node's colour and scale for the
 * warning, starting from the values that OnCreate reads.
 */
#include "widgets/CountdownTextWidget.h"

namespace widgets {

void CountdownTextWidget::Describe(engine::Fields<CountdownTextWidget>& f) {
    f.Base<Countdown>()("timerFormat", &CountdownTextWidget::timerFormat);
    f("warningScale", &CountdownTextWidget::warningScale);
}

void CountdownTextWidget::OnCreate() {
    _text = node().Get<engine::Text>();
    _color = _text->color;
    _scale = node().LocalScale();
    ShowSeconds(0);
}

void CountdownTextWidget::ShowSeconds(int seconds) {
    _text->text = FormatSeconds(seconds, static_cast<int>(timerFormat));
}

void CountdownTextWidget::ShowWarning(float colorShare, float pulse) {
    _text->color = engine::Lerp(_color, warningColor, colorShare);
    // Scales from the stored size, so calls do not compound: with warningScale 1.4, a pulse of 0.5
    // gives 1.2 times that size.
    node().SetLocalScale(engine::Lerp(_scale, _scale * warningScale, pulse));
}

}  // namespace widgets
