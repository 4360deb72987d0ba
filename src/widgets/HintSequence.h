#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"

namespace widgets {

/// The looping steps of a tutorial hint. The pose follows from the time alone, so the loop never drifts.
class HintSequence {
public:
    enum Channel { HandScale, HandAlpha, HandX, HandY, RingScale, RingAlpha, kChannelCount };
    /// None for a channel that no step has touched yet.
    using Pose = std::array<std::optional<float>, kChannelCount>;

    /// A step after all before it have ended. Steps of one channel must not overlap.
    HintSequence& Then(Channel channel, float to, float seconds, engine::Ease ease = engine::Ease::OutQuad);
    /// A step that starts `delay` after the start of the last Then.
    HintSequence& With(Channel channel, float to, float seconds, engine::Ease ease = engine::Ease::OutQuad,
                       float delay = 0);
    HintSequence& Set(Channel channel, float to) { return Then(channel, to, 0); }
    HintSequence& Move(engine::Vec2 to, float seconds, engine::Ease ease = engine::Ease::OutQuad);
    HintSequence& Wait(float seconds);

    Pose At(double elapsed) const;

private:
    struct Step {
        Channel channel;
        float to, start, seconds;
        engine::Ease ease;
    };

    std::vector<Step> _steps;
    float _lastStart = 0, _length = 0;
};

}  // namespace widgets
