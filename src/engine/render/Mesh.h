#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GpuMesh;

/// Coloured triangles.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal = kUp;
        std::uint32_t color = 0xffffffff;  // Color::Packed
        std::uint8_t bone = 0;             // 0: none; otherwise 1 + a Bone
        std::uint8_t glow = 0;             // 255: unlit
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
