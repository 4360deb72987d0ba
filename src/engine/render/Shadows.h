#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/ui/DrawList.h"

namespace engine {

struct MeshDraw;

struct GroundPoint {
    float height = 0;
    Vec3 normal = kUp;
};

/// What lay under a caster when that was last looked up.
struct Footing {
    Vec3 from{0};
    int framesLeft = 0;
    std::optional<GroundPoint> ground;
};

/// A box that throws a soft spot straight down.
struct ShadowCaster {
    Vec3 center{0};
    std::array<Vec3, 3> halfAxes;
    float bottom = 0;  // its lowest height
    float opacity = 1;
    Footing* footing = nullptr;
};

/// Adds the caster's shadow on the highest of the surfaces below its centre.
void EmitShadow(DrawList& list, const ShadowCaster& caster, std::span<const MeshDraw> surfaces);

/// A white spot in the atlas that fades out toward its rim.
AtlasRegion SoftDot();

}  // namespace engine
