#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A point of a line in the plane, with the normal on its right. A sharp corner is two of them in one place.
struct OutlinePoint {
    Vec2 position{0};
    Vec2 normal{0};
};

/// Gives a line its normals, smooth where it bends gently. A closed one comes back to its first point.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> points, bool closed);

/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

/// Cuts a simple outline into triangles of its points' indices.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace engine
