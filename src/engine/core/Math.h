#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees, and interpolation factors clamp to 0..1.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Components are 0..1 as shown on screen; alpha is not premultiplied. In assets: "#rrggbb", "#rrggbbaa" or a list.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Eight bits a channel, red in the lowest byte.
    std::uint32_t Packed() const;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A rectangle from its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    Bounds Union(const Bounds& other) const;
    /// The box that holds this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;
};

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t);
Quat Slerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxStep);
bool Approximately(float a, float b);
/// Truncates toward zero. Values beyond the range of int saturate, and NaN gives 0.
int ToInt(double value);
/// The same angle within (-180, 180].
float WrapAngle(float degrees);

/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 Project(Vec3 v, Vec3 onto);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// Positive about up when `to` lies to the right of `from`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Each angle within [0, 360).
Vec3 EulerAngles(Quat rotation);
/// No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
