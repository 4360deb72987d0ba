#include "engine/ui/Portrait.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct PortraitVertex {
    Vec3 position;  // z grows toward the viewer
    Vec4 color;
};

/// Seen from in front, a model's right is on the left.
Vec3 FacingViewer(Quat turn, Vec3 v) { return (turn * v) * Vec3(-1, 1, 1); }

Vec4 LitForPortrait(const Mesh::Vertex& vertex, Quat turn) {
    const Vec3 kToLight = Normalized(Vec3(-0.4f, 0.6f, 0.7f)), kShade(0.62f, 0.6f, 0.74f), kSun(1.08f, 1.05f, 1);
    const float facing = glm::dot(Normalized(FacingViewer(turn, vertex.normal)), kToLight);
    const Vec3 light = Lerp(Lerp(kShade, kSun, facing * 0.8f + 0.3f), Vec3(1), vertex.glow / 255.f);
    return Vec4(glm::min(Vec3(glm::unpackUnorm4x8(vertex.color)) * light, 1.f), 1);
}

void FitPortrait(std::vector<PortraitVertex>& vertices, Vec2 crop, Vec2 size) {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const PortraitVertex& vertex : vertices) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    const Vec2 extent = glm::max(high - low, 1e-4f);
    Vec2 center(0, low.y + extent.y * (crop.x + crop.y) / 2);
    float scale = size.y / (extent.y * (crop.y - crop.x));
    if (crop == Vec2(0, 1)) {
        center.x = (low.x + high.x) / 2;
        scale = std::min(scale, size.x / extent.x);
    }
    for (PortraitVertex& vertex : vertices) {
        vertex.position = Vec3((Vec2(vertex.position) - center) * scale + size / 2.f, vertex.position.z);
    }
}

void FillPortraitTriangle(const PortraitVertex& a, const PortraitVertex& b, const PortraitVertex& c, Raster& raster,
                          std::vector<float>& depths) {
    const Vec3 ab = b.position - a.position, ac = c.position - a.position;
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (area > -1e-6f) return;  // seen from behind
    const glm::ivec2 first = glm::max(Vec2(glm::min(a.position, glm::min(b.position, c.position))), 0.f);
    const glm::ivec2 last = glm::min(Vec2(glm::max(a.position, glm::max(b.position, c.position))), raster.Size() - 1.f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = x + 0.5f - a.position.x, dy = y + 0.5f - a.position.y;
            const float u = (dx * ac.y - dy * ac.x) / area, v = (ab.x * dy - ab.y * dx) / area;
            if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
            const float z = a.position.z + ab.z * u + ac.z * v;
            float& depth = depths[y * raster.width + x];
            if (z < depth) continue;
            depth = z;
            raster.At(x, y) = a.color * (1 - u - v) + b.color * u + c.color * v;
        }
    }
}

}  // namespace

Raster PaintPortrait(const Mesh& mesh, Vec3 turn, Vec2 crop, Vec2 room) {
    const glm::ivec2 size = room;
    const int samples = size.y < 130 ? 3 : 2;  // along each side of a pixel
    Raster raster(size.x * samples, size.y * samples);

    const Quat rotation = Euler(turn);
    std::vector<PortraitVertex> vertices;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        vertices.push_back({FacingViewer(rotation, vertex.position), LitForPortrait(vertex, rotation)});
    }
    FitPortrait(vertices, crop, raster.Size());

    std::vector<float> depths(raster.pixels.size(), std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* corner = &mesh.indices[i];
        FillPortraitTriangle(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]], raster, depths);
    }
    return raster.Resized(size.x, size.y);
}

}  // namespace engine
