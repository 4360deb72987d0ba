#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Spline;
}

namespace game {

/// The ramp whose trigger starts the finish flight.
class FinishRamp : public engine::Component {
public:
    engine::Ref<engine::Spline> rampSpline;
    engine::Ref<engine::Spline> topSpline;  // its end is the take-off point

    static void Describe(engine::Fields<FinishRamp>& f);
};

}  // namespace game
