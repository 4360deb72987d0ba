/*
 * Paints a mesh on the CPU. The vertices are turned, lit and fitted to a grid finer than the final
 * pixels; the triangles are then filled with a depth test, and the samples averaged into
 * premultiplied pixels. Fitting has to come before filling, which takes positions in samples.
 * Light is worked out at the vertices and blended across each triangle.
 */
#include "engine/ui/Portrait.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The x and y are in the mesh's units until FitPortrait turns them into samples; z keeps its
// units, as it is only compared.
struct PortraitVertex {
    Vec3 position;  // z grows toward the viewer
    Vec4 color;
};

/// Seen from in front, a model's right is on the left.
Vec3 FacingViewer(Quat turn, Vec3 v) { return (turn * v) * Vec3(-1, 1, 1); }

// A glow of 255 shows the vertex colour unshaded. The result is capped at 1 because the sun's red
// and green exceed it and Fill stores bytes. Alpha is 1 whatever the vertex has, since a sample's
// alpha tells Averaged that something covers it.
Vec4 LitForPortrait(const Mesh::Vertex& vertex, Quat turn) {
    const Vec3 kToLight = Normalized(Vec3(-0.4f, 0.6f, 0.7f)), kShade(0.62f, 0.6f, 0.74f), kSun(1.08f, 1.05f, 1);
    const float facing = glm::dot(Normalized(FacingViewer(turn, vertex.normal)), kToLight);
    const Vec3 light = Lerp(Lerp(kShade, kSun, facing * 0.8f + 0.3f), Vec3(1), vertex.glow / 255.f);
    return Vec4(glm::min(Vec3(glm::unpackUnorm4x8(vertex.color)) * light, 1.f), 1);
}

// Scales the cropped share of the height to the full height. For a mesh from y = 0 to 2, crop
// (0.5, 1) and 200 rows, the centre is 1.5 and the scale 200, so y = 1 lands on 0 and y = 2 on
// 200. A crop keeps the mesh's own x = 0 in the middle, while a whole mesh is centred by its
// bounds.
void FitPortrait(std::vector<PortraitVertex>& vertices, Vec2 crop, Vec2 size) {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const PortraitVertex& vertex : vertices) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    // The lower bound keeps a flat mesh from dividing by zero.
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

/// A depth-tested picture of several samples a pixel.
class PortraitSamples {
public:
    static constexpr int kPerSide = 2;

    explicit PortraitSamples(glm::ivec2 pixels) : size_(pixels * kPerSide), samples_(size_.x * size_.y) {}

    Vec2 Size() const { return size_; }

    /// Fills the triangle's samples in the rows from `fromRow` to `endRow`.
    void Fill(const PortraitVertex& a, const PortraitVertex& b, const PortraitVertex& c, int fromRow, int endRow) {
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        // Twice the signed area, negative for a front face here because FacingViewer mirrors x and
        // so reverses the winding. The test below also drops slivers seen edge-on, so the
        // divisions by the area never meet zero.
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area > -1e-6f) return;  // seen from behind
        glm::ivec2 first = glm::max(Vec2(glm::min(a.position, glm::min(b.position, c.position))), 0.f);
        glm::ivec2 last = glm::min(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Size() - 1.f);
        first.y = std::max(first.y, fromRow);
        last.y = std::min(last.y, endRow - 1);
        // u and v are the weights of b and c, and a has the rest. They change by a fixed amount
        // from one sample to the next along a row.
        const float uStep = ac.y / area, vStep = -ab.y / area;
        for (int y = first.y; y <= last.y; ++y) {
            const float dx = first.x + 0.5f - a.position.x, dy = y + 0.5f - a.position.y;
            float u = (dx * ac.y - dy * ac.x) / area, v = (ab.x * dy - ab.y * dx) / area;
            // Where in the row u, v and 1 - u - v are all at least 0, give or take a sample for rounding.
            float from = 0, to = static_cast<float>(last.x - first.x);
            for (const auto& [value, step] :
                 {std::pair(u, uStep), std::pair(v, vStep), std::pair(1 - u - v, -uStep - vStep)}) {
                // For a value of -1 and a step of 0.25 this gives just under 3, so the walk starts
                // at sample 2 although the first one inside is 4; the test in the inner loop
                // rejects those between.
                if (step > 0) from = std::max(from, (-1e-4f - value) / step - 1);
                if (step < 0) to = std::min(to, (-1e-4f - value) / step + 1);
                // An edge parallel to the row with the whole row outside it: an end of -1 lies
                // before any start, so the row is skipped.
                if (step == 0 && value < -1e-4f) to = -1;
            }
            if (from > to) continue;
            const int skipped = static_cast<int>(from);
            u += uStep * skipped;
            v += vStep * skipped;
            Sample* row = &samples_[y * size_.x];
            for (int x = first.x + skipped, end = first.x + static_cast<int>(to); x <= end;
                 ++x, u += uStep, v += vStep) {
                if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
                const float depth = a.position.z + ab.z * u + ac.z * v;
                // At equal depth the later triangle wins, which is why the order of the triangles
                // matters.
                if (depth >= row[x].depth)
                    row[x] = {depth, (a.color * (1 - u - v) + b.color * u + c.color * v) * 255.f};
            }
        }
    }

    Raster Averaged() const {
        Raster raster(size_.x / kPerSide, size_.y / kPerSide);
        for (int y = 0; y < size_.y; ++y) {
            const Sample* row = &samples_[y * size_.x];
            for (int x = 0; x < size_.x; ++x) {
                // Empty samples add nothing, so a pixel with 3 of its 4 samples covered ends with
                // alpha 0.75 and its colour scaled to match, which is the premultiplied form.
                if (row[x].color.a == 0) continue;
                raster.At(x / kPerSide, y / kPerSide) +=
                    Vec4(Vec3(row[x].color) / 255.f, 1) * (1.f / kPerSide / kPerSide);
            }
        }
        return raster;
    }

private:
    struct Sample {
        // Lowest possible, so that the first triangle to reach a sample passes the depth test.
        float depth = std::numeric_limits<float>::lowest();
        glm::vec<4, std::uint8_t> color{0};
    };

    // Has to stay declared before the samples, whose number the constructor works out from it.
    glm::ivec2 size_;
    std::vector<Sample> samples_;
};

}  // namespace

Raster PaintPortrait(const Mesh& mesh, Vec3 turn, Vec2 crop, Vec2 room) {
    PortraitSamples samples(room);
    const Quat rotation = Euler(turn);
    std::vector<PortraitVertex> vertices;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        vertices.push_back({FacingViewer(rotation, vertex.position), LitForPortrait(vertex, rotation)});
    }
    FitPortrait(vertices, crop, samples.Size());
    // Each band goes through the triangles in the same order, so a sample that two triangles share at one depth
    // keeps the same one.
    const int rows = static_cast<int>(samples.Size().y);
    const long rowWork = static_cast<long>(samples.Size().x) * 4;  // a sample is met by a few triangles
    // The bands share the samples without a lock: Fill keeps to the rows it is given, and the
    // vertices are only read.
    PaintInBands(0, rows, rowWork, [&](int fromRow, int endRow) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            samples.Fill(vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]],
                         fromRow, endRow);
        }
    });
    return samples.Averaged();
}

}  // namespace engine
