/*
 * Works out colours, boxes, angles and rotations on top of glm, without state of its own.
 * Normalized gives exactly zero for a vector too short to have a direction, and AngleAxis,
 * LookRotation and the Angle of two vectors test for that zero to return a plain result instead of
 * NaN. FromToRotation builds on Angle and AngleAxis, and LookRotation falls back on it.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace engine {

std::uint32_t Color::Packed() const {
    // Adding 0.5 rounds to the nearest: a channel of 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

Bounds Bounds::Union(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns keep the extents from cancelling or turning negative: a quarter turn about
    // y takes (1, 2, 3) to (3, 2, 1).
    const Vec4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {matrix * Vec4(center, 1), reach};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

// The last step lands on the target exactly: from 0 to 10 by 4 goes 4, 8, 10.
float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

// The tolerance grows with the larger value; the floor of 1e-3 keeps it at 1e-9 or more near zero.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f}); }

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, since clamp would pass it on to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float WrapAngle(float degrees) {
    // The remainder is taken from the nearest multiple of 360, so 270 gives -90, and 540 gives
    // -180, which becomes 180.
    const float wrapped = std::remainder(degrees, 360.f);
    return wrapped == -180 ? 180 : wrapped;
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(v, direction);
}

float Angle(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // Unlike acos of the dot product, this stays precise for nearly parallel vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, the turns about y and z are one and the same.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    angles = glm::degrees(angles);
    // Rounding noise just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(angles[i], 0.f);
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` runs along `forward` and cannot settle the roll.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // There is no cross product for parallel vectors. Opposite ones still need an axis at right
    // angles to `from`, so it is crossed with whichever of x and y is not close to it.
    if (axis == Vec3(0)) axis = glm::cross(from, std::abs(Normalized(from).x) < 0.9f ? kRight : kUp);
    return AngleAxis(Angle(from, to), axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
