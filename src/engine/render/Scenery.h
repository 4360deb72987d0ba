#pragma once

#include "engine/render/Mesh.h"

// The meshes that travel with the camera.
namespace engine {

/// Directions from a little below the horizon up.
Mesh MakeSkyDome();
/// A corner of a cloud.
struct CloudVertex {
    Vec3 direction;
    Vec3 place;  // x from -1 to 1 and y from 0 to 1 in its cloud; z, from -1 to 1, picks the cloud's shape
};

/// One quad of directions a cloud.
struct Clouds {
    std::vector<CloudVertex> vertices;
    std::vector<std::uint16_t> indices;
};
Clouds MakeClouds();
/// A level disc of radius 1, finer toward its middle.
Mesh MakeSea();

}  // namespace engine
