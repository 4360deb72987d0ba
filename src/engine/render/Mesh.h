#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GpuMesh;

/// A direction of length 1 or less, held in 16-bit fractions of 1 that the GPU reads back as they are, to 1/32767.
struct PackedNormal {
    // Converting both ways, since code works in Vec3.
    PackedNormal(Vec3 normal = kUp);
    operator Vec3() const;

    bool operator==(const PackedNormal&) const = default;

    std::array<std::int16_t, 3> parts{};
};

/// Coloured triangles.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        PackedNormal normal;
        std::uint8_t bone = 0;             // 0: none; otherwise 1 + a Bone
        std::uint8_t glow = 0;             // 255: unlit
        std::uint32_t color = 0xffffffff;  // Color::Packed
    };

    std::vector<Vertex> vertices;
    /// Seen from outside, cross(b - a, c - a) points at the viewer.
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    bool skinned = false;                  // some vertex has a bone
    mutable std::shared_ptr<GpuMesh> gpu;  // made when first drawn

    void Append(const Mesh& other, const Mat4& transform, Color tint = kWhite);
    /// Call after editing: updates the bounds, and has the mesh sent to the GPU again.
    void Changed();
};

}  // namespace engine
