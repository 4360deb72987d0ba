/*
 * Implements geometry, random and debug drawing helpers as free functions that keep no state of
 * their own. The random ones draw from the engine's shared generator. The shapes are broken into
 * single lines that all pass through DrawLine, which hands the pen's colour and duration to the
 * engine.
 */
#include "utility/helpers/TervaHelpers.h"

#include <algorithm>
#include <numbers>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"

namespace utility::TervaHelpers {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

void DrawLine(Vec3 from, Vec3 to, const Debug::Pen& pen) { engine::DrawDebugLine(from, to, pen.color, pen.duration); }

}  // namespace

// Solves for the fractions `t` and `u` along the two segments in the x-z plane; ends count as
// hits. For a from (0,0,0) to (4,0,0) and b from (1,0,-1) to (1,0,1), `d` is 8, `t` 0.25 and `u`
// 0.5, which gives (1,0,0). Parallel segments yield nothing, even if they overlap.
std::optional<Vec3> Physics::LineLineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    const auto cross = [](Vec3 p, Vec3 q) { return p.x * q.z - p.z * q.x; };
    const Vec3 r = a2 - a1, s = b2 - b1;
    const float d = cross(r, s);
    if (d == 0) return std::nullopt;
    const float t = cross(b1 - a1, s) / d, u = cross(b1 - a1, r) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return a1 + r * t;
}

Vec2 Random::OnUnitCircle() { return Vector::AngleToDirectionXY(engine::Random().Float(0, kTwoPi)); }
int Random::Sign() { return Bool() ? 1 : -1; }
bool Random::Bool() { return engine::Random().Int(0, 2) == 0; }

// The polar method: a point in the unit circle is scaled into a normal value. The centre is drawn
// again because its logarithm is infinite.
float Random::GetGaussianDistributedRandom(float mean, float sigma) {
    while (true) {
        const Vec2 point = engine::Random().InsideUnitCircle();
        const float s = glm::dot(point, point);
        if (s > 0 && s < 1) return point.x * std::sqrt(-2 * std::log(s) / s) * sigma + mean;
    }
}

float Random::GetGaussianDistributedRange(float min, float max) {
    // For 0 to 14 the mean is 7 and sigma 2, so each limit is 3.5 sigma away. Draws beyond a limit
    // land exactly on it.
    return glm::clamp(GetGaussianDistributedRandom((min + max) / 2, (max - min) / 7), min, max);
}

Vec3 Vector::RotatePointAroundPivot(Vec3 point, Vec3 pivot, engine::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

Vec3 Vector::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerDegrees) {
    return RotatePointAroundPivot(point, pivot, engine::Euler(eulerDegrees));
}

Vec2 Vector::SampleFromEightShape(Vec2 shapeSize, float factor) {
    // The height swings twice as fast as the width, so the path crosses the centre at 0 and 0.5.
    // At 0.125 it is at about 0.71 of the width and the full negative height.
    return {shapeSize.x * std::sin(kTwoPi * factor), -shapeSize.y * std::sin(2 * kTwoPi * factor)};
}

void Debug::DrawCircle(Vec3 center, Vec3 normal, float radius, int segmentCount, const Pen& pen) {
    normal = engine::Normalized(normal);
    // A normal close to vertical is nearly parallel to up, and their cross product would be close
    // to zero, so right is used there.
    const Vec3 across =
        engine::Normalized(glm::cross(normal, std::abs(normal.y) >= 0.95f ? engine::kRight : engine::kUp));
    const auto corner = [&](int i) {
        return center + engine::AngleAxis(360.f * static_cast<float>(i) / static_cast<float>(segmentCount), normal) *
                            across * radius;
    };
    // The last corner is at 360 degrees and closes the circle on the first.
    for (int i = 0; i < segmentCount; ++i) DrawLine(corner(i), corner(i + 1), pen);
}

void Debug::DrawArrowTip(Vec3 bottomPoint, Vec3 direction, float width, float length, const Pen& pen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Perpendicular to the arrow and to the view, so the flat tip faces the camera.
    const Vec3 side = engine::Normalized(glm::cross(direction, camera->node().Forward())) * (width / 2);
    const Vec3 corners[] = {bottomPoint - side, bottomPoint + side,
                            bottomPoint + engine::Normalized(direction) * length};
    for (int i = 0; i < 3; ++i) DrawLine(corners[i], corners[(i + 1) % 3], pen);
}

void Debug::DrawArrow(Vec3 pivot, Vec3 direction, float length, float tipSize, const Pen& pen) {
    if (length < tipSize) return engine::log::Error("Gizmo Helper DrawArrow : Tip size can't be smaller than length!");
    // The tip is part of the length: length 5 with tip 1 gives a shaft of 4.
    const Vec3 base = pivot + engine::Normalized(direction) * (length - tipSize);
    DrawLine(pivot, base, pen);
    DrawArrowTip(base, direction, tipSize, tipSize, pen);
}

void Debug::DrawBounds(const engine::Bounds& bounds, const Pen& pen) {
    // A corner's three bits say which axes are at their maximum; an edge sets one more.
    const auto corner = [&](int bits) {
        return bounds.Min() + bounds.Size() * Vec3(bits & 1, bits >> 1 & 1, bits >> 2);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (int axis : {1, 2, 4}) {
            // Drawing only from the minimum end gives each of the 12 edges once: corner 1 leads to
            // 3 and 5.
            if (!(bits & axis)) DrawLine(corner(bits), corner(bits | axis), pen);
        }
    }
}

}  // namespace utility::TervaHelpers
