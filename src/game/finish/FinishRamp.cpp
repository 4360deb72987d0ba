/*
 * Lists the ramp's two spline references by name for the engine's field system.
 */
#include "game/finish/FinishRamp.h"

#include "engine/core/Fields.h"
#include "engine/spline/Spline.h"

namespace game {

void FinishRamp::Describe(engine::Fields<FinishRamp>& f) {
    f("rampSpline", &FinishRamp::rampSpline)("topSpline", &FinishRamp::topSpline);
}

}  // namespace game
