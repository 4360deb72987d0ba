#pragma once

#include "engine/ui/Raster.h"

namespace engine {

struct Mesh;

/// A lit picture of the mesh from its front, after turning it by these Euler angles. `crop` is the share of its height,
/// from and to, that fills the `room` of pixels; a whole mesh is also made to fit across.
Raster PaintPortrait(const Mesh& mesh, Vec3 turn, Vec2 crop, Vec2 room);

}  // namespace engine
