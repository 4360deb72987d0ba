#pragma once

#include <chrono>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace widgets {

/// Hours and minutes to a time on the wall clock, with a fill for the share of a period that is left.
class CountdownRealClockWidget : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> timerText;

    bool IsCountdownActive = false;
    Clock::time_point EndTime;
    Clock::duration TimePeriod{0};
    engine::Event<> OnCountdownFinished;

    static void Describe(engine::Fields<CountdownRealClockWidget>& f);

    void StartCountdown(Clock::time_point endTime, Clock::duration timePeriod);
    void ResetCountdown();

    void OnCreate() override { Show(Clock::duration(0)); }
    void OnLateUpdate() override;

private:
    void Show(Clock::duration remaining);

    std::chrono::minutes _shown{0};
};

}  // namespace widgets
