/*
 * Packs normals, holds indices in 16 or 32 bits, and joins meshes. Append copies vertices with the
 * transform and tint worked into them, but leaves bounds, `skinned` and the GPU's copy as they
 * were. A run of Appends or other edits therefore has to end with Changed.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// As the GPU reads a normalised short: the part over 32767, and -32768 as -1.
PackedNormal::PackedNormal(Vec3 normal) {
    // The clamp keeps the product within 16 bits; 0.5 becomes 16384.
    for (int i = 0; i < 3; ++i)
        parts[i] = static_cast<std::int16_t>(std::round(glm::clamp(normal[i], -1.f, 1.f) * 32767));
}

PackedNormal::operator Vec3() const { return glm::max(Vec3(parts[0], parts[1], parts[2]) / 32767.f, -1.f); }

Mesh::Indices::Indices(std::initializer_list<std::uint32_t> indices) {
    reserve(indices.size());
    for (std::uint32_t index : indices) push_back(index);
}

// Compares the values and not how they are held, so a 16-bit list can equal a 32-bit one.
bool Mesh::Indices::operator==(const Indices& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] != other[i]) return false;
    }
    return true;
}

void Mesh::Indices::clear() {
    wide_ = false;
    short_.clear();
    long_ = {};
}

void Mesh::Indices::Widen() {
    // At least one place more than is filled, for the index whose push_back led here.
    long_.reserve(std::max(short_.capacity(), short_.size() + 1));
    long_.assign(short_.begin(), short_.end());
    short_ = {};
    wide_ = true;
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const glm::mat3 m(transform);
    // The cofactors equal the inverse transpose times the determinant, so a negative determinant
    // would turn normals inward; the factor of -1 undoes that.
    const bool mirrored = glm::determinant(m) < 0;
    // The cofactors turn normals as the inverse transpose does, and hold for a flattened transform too.
    const glm::mat3 toNormal =
        glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * (mirrored ? -1.f : 1.f);
    // Taken before vertices are added: if 100 are there already, index 3 of `other` becomes 103.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(toNormal * Vec3(vertex.normal));
        if (tint != kWhite) {
            vertex.color = glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * Vec4(tint.r, tint.g, tint.b, tint.a));
        }
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners trade places: 0, 1, 2 is added as 0,
    // 2, 1. An incomplete triangle at the end is left out.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::Changed() {
    Vec3 min = vertices.empty() ? Vec3(0) : vertices[0].position, max = min;
    skinned = false;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        skinned |= vertex.bone != 0;
    }
    bounds = Bounds::Between(min, max);
    gpu.reset();
}

}  // namespace engine
