#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace widgets {

/// What the countdowns on game time share: the time left, its text and the warning pulse.
class Countdown : public engine::Component {
public:
    bool useWarning = false;
    float warningDuration = 3;  // seconds before the end
    engine::Color warningColor{1, 0, 0, 1};

    bool IsCountdownActive = false;
    float DurationInSeconds = 0;
    float TimeLeft = 0;  // negative after the end
    float TimeLeftClamped = 0;
    engine::Event<> OnCountdownFinished;

    static void Describe(engine::Fields<Countdown>& f);

    void StartCountdown(float durationInSeconds);

    void OnLateUpdate() override;

protected:
    virtual void ShowSeconds(int seconds) = 0;
    virtual void ShowShareLeft(float /*share*/) {}
    /// Both are 0..1, and 0 is the look at creation.
    virtual void ShowWarning(float colorShare, float pulse) = 0;

    /// `format` is a TimerFormat's value.
    static std::string FormatSeconds(int seconds, int format);

private:
    double _finishTime = 0;
    int _shownSeconds = -1;
};

}  // namespace widgets
