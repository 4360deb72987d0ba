/*
 * Prepares outlines for drawing: one part gives the points of a line the normals of the edges
 * beside them, the other cuts a filled shape into triangles by clipping ears. Both depend on
 * direction, since normals lie to the right of travel and the ear test wants a counter-clockwise
 * run. Triangulate therefore asks SignedArea for the direction first and walks a clockwise outline
 * backwards.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float kSmoothBendCosine = 0.6f;  // about 53 degrees

// Twice the signed area of the triangle: positive when c lies to the left of the way from a to b.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

}  // namespace

std::vector<OutlinePoint> WithNormals(std::span<const Vec2> points, bool closed) {
    std::vector<OutlinePoint> line;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 point = points[i];
        Vec2 before = RightOf(points[(i + count - 1) % count], point), after = RightOf(point, points[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        if (glm::dot(before, after) > kSmoothBendCosine) {
            line.push_back({point, Normalized(before + after)});
        } else {
            line.push_back({point, before});
            line.push_back({point, after});
        }
    }
    // The front entry carries the normal of the closing edge, even at a sharp corner, so the last
    // segment ends with its own normal.
    if (closed && !line.empty()) line.push_back(line.front());
    return line;
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Turning(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(left);

    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // A point on the edge from c to a blocks the ear; one in the same place as a corner does
        // not.
        return Turning(a, b, c) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turning(a, b, p) > 0 && Turning(b, c, p) > 0 &&
                          Turning(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        // Each round drops one point, so n points give n - 2 triangles: 2 for a square.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace engine
