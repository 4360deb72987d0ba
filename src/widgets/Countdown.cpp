/*
 * Runs a countdown against a fixed finish time, so frame times do not add up to an error. Each
 * late update derives the time left and hands it to the subclass as a share, as whole seconds and
 * as a warning strength.
 */
#include "widgets/Countdown.h"

#include <fmt/format.h>
#include <numbers>

namespace widgets {

void Countdown::Describe(engine::Fields<Countdown>& f) {
    f("useWarning", &Countdown::useWarning)("warningDuration", &Countdown::warningDuration);
    f("warningColor", &Countdown::warningColor);
}

void Countdown::StartCountdown(float durationInSeconds) {
    TimeLeft = TimeLeftClamped = DurationInSeconds = durationInSeconds;
    IsCountdownActive = true;
    // No real count is negative, so the next update is sure to show the seconds.
    _shownSeconds = -1;
    _finishTime = engine::Time().now + durationInSeconds;
}

void Countdown::OnLateUpdate() {
    if (!IsCountdownActive) return;
    TimeLeft = static_cast<float>(_finishTime - engine::Time().now);
    TimeLeftClamped = std::max(TimeLeft, 0.f);
    ShowShareLeft(DurationInSeconds > 0 ? engine::Clamp01(TimeLeft / DurationInSeconds) : 0);
    // Rounded up: 2.3 s left shows 3, and 0 appears only at the end.
    const int seconds = engine::ToInt(std::ceil(TimeLeftClamped));
    if (std::exchange(_shownSeconds, seconds) != seconds) ShowSeconds(seconds);
    if (useWarning) {
        const float fraction = TimeLeftClamped - std::floor(TimeLeftClamped);
        // One beat per second: 0 at 2.0 s left, 1 at 2.5 s.
        const float pulse = TimeLeftClamped > warningDuration ? 0 : std::sin(fraction * std::numbers::pi_v<float>);
        // At the end the colour stays on full warning while the pulse rests at 0.
        ShowWarning(TimeLeft <= 0 ? 1 : pulse, pulse);
    }
    if (TimeLeft > 0) return;
    // Cleared first, so a listener may start the next countdown.
    IsCountdownActive = false;
    OnCountdownFinished();
}

std::string Countdown::FormatSeconds(int seconds, int format) {
    // The first three formats give the least digits of the seconds, the other two those of the minutes.
    if (format >= 0 && format <= 2) return fmt::format("{:0{}}", seconds, format + 1);
    // 125 seconds give 2:05 in format 3 and 02:05 in format 4; an unknown format gives an empty
    // string.
    if (format == 3 || format == 4) return fmt::format("{:0{}}:{:02}", seconds / 60, format - 2, seconds % 60);
    return {};
}

}  // namespace widgets
