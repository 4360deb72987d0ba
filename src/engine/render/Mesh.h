#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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

    /// Indices into the vertices, in 16 bits each until one needs more; then all in 32.
    class Indices {
    public:
        Indices() = default;
        Indices(std::initializer_list<std::uint32_t> indices);

        std::size_t size() const { return wide_ ? long_.size() : short_.size(); }
        bool empty() const { return size() == 0; }
        std::size_t capacity() const { return wide_ ? long_.capacity() : short_.capacity(); }
        std::uint32_t operator[](std::size_t i) const { return wide_ ? long_[i] : short_[i]; }
        bool operator==(const Indices& other) const;

        void push_back(std::uint32_t index) {
            if (!wide_ && index > 0xffff) Widen();
            wide_ ? long_.push_back(index) : short_.push_back(static_cast<std::uint16_t>(index));
        }
        void reserve(std::size_t count) { wide_ ? long_.reserve(count) : short_.reserve(count); }
        /// Back to 16 bits.
        void clear();

        /// Null for those that are not held in that size.
        const std::vector<std::uint16_t>* Short() const { return wide_ ? nullptr : &short_; }
        const std::vector<std::uint32_t>* Long() const { return wide_ ? &long_ : nullptr; }

    private:
        void Widen();

        bool wide_ = false;
        std::vector<std::uint16_t> short_;
        std::vector<std::uint32_t> long_;
    };

    std::vector<Vertex> vertices;
    /// Seen from outside, cross(b - a, c - a) points at the viewer.
    Indices indices;
    Bounds bounds;
    bool skinned = false;                  // some vertex has a bone
    mutable std::shared_ptr<GpuMesh> gpu;  // made when first drawn

    void Append(const Mesh& other, const Mat4& transform, Color tint = kWhite);
    /// Call after editing: updates the bounds, and has the mesh sent to the GPU again.
    void Changed();
};

}  // namespace engine
