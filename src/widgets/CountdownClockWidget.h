/*
 * Supplies the display side of Countdown, which owns the timing and calls the private overrides
 * from its late update.
 */
#pragma once

#include "engine/ui/Image.h"
#include "widgets/Countdown.h"

namespace widgets {

/// A radial fill and the whole seconds left.
class CountdownClockWidget : public Countdown {
public:
    // The order matters: the value is passed to FormatSeconds as a number, where 0, 1 and 2 mean
    // at least one, two and three digits.
    enum class TimerFormat { SecondMinDigit, SecondTwoDigit, SecondThreeDigit };

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> timerText;
    TimerFormat timerFormat = TimerFormat::SecondMinDigit;

    static void Describe(engine::Fields<CountdownClockWidget>& f);

    void OnCreate() override;

private:
    void ShowSeconds(int seconds) override;
    void ShowShareLeft(float share) override;
    void ShowWarning(float colorShare, float pulse) override;

    engine::Color _fillColor, _textColor;
};

}  // namespace widgets
