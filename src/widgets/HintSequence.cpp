/*
 * Builds a timeline of channel steps through chained calls and works out the pose for a given time
 * by replaying the steps in the order they were added.
 */
#include "widgets/HintSequence.h"

#include "widgets/Timing.h"

namespace widgets {

HintSequence& HintSequence::Then(Channel channel, float to, float seconds, engine::Ease ease) {
    _lastStart = _length;
    return With(channel, to, seconds, ease);
}

// The length grows only if this step ends last: beside a Then of 0.5 seconds, a delay of 0.3 and
// 0.4 seconds make it 0.7.
HintSequence& HintSequence::With(Channel channel, float to, float seconds, engine::Ease ease, float delay) {
    _steps.push_back({channel, to, _lastStart + delay, seconds, ease});
    _length = std::max(_length, _lastStart + delay + seconds);
    return *this;
}

HintSequence& HintSequence::Move(engine::Vec2 to, float seconds, engine::Ease ease) {
    return Then(HandX, to.x, seconds, ease).With(HandY, to.y, seconds, ease);
}

// Leaves _lastStart alone, so a With after it still counts from the last Then.
HintSequence& HintSequence::Wait(float seconds) {
    _length += seconds;
    return *this;
}

HintSequence::Pose HintSequence::At(double elapsed) const {
    const double time = TimeInLoop(elapsed, _length);
    Pose pose;
    for (const Step& step : _steps) {
        if (time < step.start) continue;
        const float progress = engine::Eased(step.ease, Progress(time - step.start, step.seconds));
        // A channel's first step has no earlier value to start from, so it shows its end value at
        // once.
        pose[step.channel] = engine::Lerp(pose[step.channel].value_or(step.to), step.to, progress);
    }
    return pose;
}

}  // namespace widgets
