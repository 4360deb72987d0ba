#pragma once

#include "engine/render/Mesh.h"

// The meshes that travel with the camera.
namespace engine {

/// Directions from a little below the horizon up.
Mesh MakeSkyDome();
/// One quad of directions a cloud; each normal holds the corner's place in its cloud, and the cloud's shape.
Mesh MakeClouds();
/// A level disc of radius 1, finer toward its middle.
Mesh MakeSea();

}  // namespace engine
