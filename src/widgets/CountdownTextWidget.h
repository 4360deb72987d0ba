/*
 * Declares a countdown display that fills in Countdown's hooks for the seconds and the warning
 * with the text, colour and scale of one node.
 */
#pragma once

#include "widgets/Countdown.h"

namespace widgets {

/// The time left, in the text of its own node.
class CountdownTextWidget : public Countdown {
public:
    // Reaches FormatSeconds as a plain int, so the order of the values matters.
    enum class TimerFormat {
        SecondMinDigit,
        SecondTwoDigit,
        SecondThreeDigit,
        MinuteMinDigitSecondTwoDigit,
        MinuteTwoDigitSecondTwoDigit,
    };

    TimerFormat timerFormat = TimerFormat::SecondMinDigit;
    float warningScale = 1.4f;

    static void Describe(engine::Fields<CountdownTextWidget>& f);

    void OnCreate() override;

private:
    void ShowSeconds(int seconds) override;
    void ShowWarning(float colorShare, float pulse) override;

    engine::Ref<engine::Text> _text;
    // The resting look, from which every warning blend starts.
    engine::Color _color;
    engine::Vec3 _scale{1};
};

}  // namespace widgets
