#pragma once

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace game {

/// One band of the landing strip. The last of a list is never shown: it is only the strip's tail.
struct FinishPartData {
    float length = 0;
    engine::Color color;
    int multiplier = 0;

    static void Describe(engine::Fields<FinishPartData>& f);
};

}  // namespace game
