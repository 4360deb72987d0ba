#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Factory.h"
#include "engine/core/Math.h"

namespace utility::TervaHelpers {

namespace Math {
/// From the range a..b to c..d, without clamping.
inline float ReMap(float value, float a, float b, float c, float d) { return (value - a) / (b - a) * (d - c) + c; }
}  // namespace Math

namespace Physics {
/// Where two segments cross, seen from above; the height is that of the first.
std::optional<engine::Vec3> LineLineIntersection(engine::Vec3 a1, engine::Vec3 a2, engine::Vec3 b1, engine::Vec3 b2);
}  // namespace Physics

namespace Random {
engine::Vec2 OnUnitCircle();
int Sign();
bool Bool();
float GetGaussianDistributedRandom(float mean, float sigma);
/// The range spans seven standard deviations, and is never left.
float GetGaussianDistributedRange(float min, float max);
}  // namespace Random

/// Over the engine's factories: a class is known once it is registered with `Factory<Base, Args...>`.
namespace Reflection {
/// The full names in each of the given factories, one after another.
template <class... Factories>
std::vector<std::string> GetInheritedClassTypes() {
    std::vector<std::string> names;
    for (const auto& some : {engine::Shared<Factories>().Names()...})
        names.insert(names.end(), some.begin(), some.end());
    return names;
}

/// Null when neither name is known.
template <class T, class... Args>
std::unique_ptr<T> CreateInstanceFromTypeName(std::string_view typeFullName, std::string_view fallbackTypeFullName = {},
                                              std::type_identity_t<Args>... args) {
    const auto& factory = engine::Shared<engine::Factory<T, Args...>>();
    return factory.Create(factory.Has(typeFullName) ? typeFullName : fallbackTypeFullName, std::forward<Args>(args)...);
}
}  // namespace Reflection

/// Angles here are in radians, but for Euler angles.
namespace Vector {
inline float DistanceXY(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline float DistanceXZ(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
inline engine::Vec3 AngleToDirectionXY(float radians) { return {std::cos(radians), std::sin(radians), 0}; }
inline engine::Vec3 AngleToDirectionXZ(float radians) { return {std::cos(radians), 0, std::sin(radians)}; }
inline float DirectionXYToAngle(engine::Vec3 direction) { return std::atan2(direction.y, direction.x); }
inline float DirectionXZToAngle(engine::Vec3 direction) { return std::atan2(direction.z, direction.x); }
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 eulerDegrees);
/// A figure of eight, one loop for each unit of `factor`.
engine::Vec2 SampleFromEightShape(engine::Vec2 shapeSize, float factor);
}  // namespace Vector

/// Lines that show with --debug, for this frame or for the pen's duration.
namespace Debug {
struct Pen {
    engine::Color color = engine::kWhite;
    float duration = 0;
};

void DrawCircle(engine::Vec3 center, engine::Vec3 normal, float radius, int segmentCount, const Pen& pen = {});
void DrawArrowTip(engine::Vec3 bottomPoint, engine::Vec3 direction, float width, float length, const Pen& pen = {});
void DrawArrow(engine::Vec3 pivot, engine::Vec3 direction, float length, float tipSize, const Pen& pen = {});
void DrawBounds(const engine::Bounds& bounds, const Pen& pen = {});
}  // namespace Debug

/// A gizmo is a debug shape that is drawn again each frame.
namespace Gizmo {
using Debug::DrawArrow;
using Debug::DrawArrowTip;
using Debug::DrawCircle;
/// Labels belong to the editor's views, which a running game has not got: this draws nothing.
inline void DrawText(engine::Vec3 /*position*/, std::string_view /*text*/, engine::Color /*color*/ = engine::kWhite,
                     float /*size*/ = 0) {}
}  // namespace Gizmo

}  // namespace utility::TervaHelpers
