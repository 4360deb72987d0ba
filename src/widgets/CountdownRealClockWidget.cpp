/*
 * Counts down to a point on the wall clock and shows hours and minutes. The display is redrawn
 * only when the whole minute changes, so the fill moves in steps of a minute too.
 */
#include "widgets/CountdownRealClockWidget.h"

#include <fmt/format.h>

namespace widgets {

void CountdownRealClockWidget::Describe(engine::Fields<CountdownRealClockWidget>& f) {
    f("fillImage", &CountdownRealClockWidget::fillImage)("timerText", &CountdownRealClockWidget::timerText);
}

void CountdownRealClockWidget::StartCountdown(Clock::time_point endTime, Clock::duration timePeriod) {
    IsCountdownActive = true;
    EndTime = endTime;
    TimePeriod = timePeriod;
}

void CountdownRealClockWidget::ResetCountdown() {
    Show(Clock::duration(0));
    IsCountdownActive = false;
}

void CountdownRealClockWidget::OnLateUpdate() {
    if (!IsCountdownActive) return;
    const Clock::duration remaining = EndTime - engine::Time().wallClock();
    if (remaining.count() < 0) {
        // Resets before the event, so that a countdown started by a listener is not switched off
        // again.
        ResetCountdown();
        OnCountdownFinished();
    } else if (std::chrono::floor<std::chrono::minutes>(remaining) != _shown) {
        Show(remaining);
    }
}

void CountdownRealClockWidget::Show(Clock::duration remaining) {
    // Rounded down, so 90 seconds show as 00:01 and the whole last minute as 00:00.
    _shown = std::chrono::floor<std::chrono::minutes>(remaining);
    const auto period = static_cast<float>(TimePeriod.count());
    fillImage->fillAmount = period > 0 ? engine::Clamp01(remaining.count() / period) : 0;
    // Hours wrap at a day: 25 hours left show as 01:00.
    timerText->text = fmt::format("{:02}:{:02}", _shown.count() / 60 % 24, _shown.count() % 60);
}

}  // namespace widgets
