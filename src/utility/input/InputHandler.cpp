/*
 * Turns the engine's pointer state into presses, drags, swipes, joystick input and rays into the
 * scene. One live component advances the shared State at each update, while the static queries
 * combine that State with the engine's current input. Within an update the press is recorded
 * first, then the movement and its time, then the joystick, and the swipe last, because it is
 * measured from the stored positions and times. The drag queries write to the State as well as
 * read it.
 */
#include "utility/input/InputHandler.h"

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "utility/helpers/TervaHelpers.h"

namespace utility {
namespace {

using engine::Vec2;
using engine::Vec3;

// A divisor of zero or less gives a zero vector, so an unknown density or a drag of no duration
// never produces an infinity.
Vec2 PerUnit(Vec2 value, float divisor) { return divisor > 0 ? value / divisor : Vec2(0); }

// Shortens without turning: (6, 8) has length 10 and becomes (3, 4) at a cap of 5.
Vec2 CappedAt(Vec2 v, float length) { return glm::length(v) > length ? engine::Normalized(v) * length : v; }

bool HasTouch() { return engine::Input().held || engine::Input().released; }

}  // namespace

Vec2 InputHandler::State::DeltaMouseInchesPosition() const { return PerUnit(DeltaMousePosition, ScreenDPI); }
Vec2 InputHandler::State::DragVelocityPixels() const { return PerUnit(DragVector(), DragMovementTime()); }
Vec2 InputHandler::State::DragVelocityInches() const { return PerUnit(DragVelocityPixels(), ScreenDPI); }

void InputHandler::Describe(engine::Fields<InputHandler>& f) {
    using H = InputHandler;
    f("distanceType", &H::distanceType);
    f("swipeThresholdInches", &H::swipeThresholdInches)("swipeThresholdPixels", &H::swipeThresholdPixels);
    f("isFloatingJoystickCenterPoint", &H::isFloatingJoystickCenterPoint);
    f("joystickDragThresholdInches", &H::joystickDragThresholdInches);
    f("joystickMaxDistanceInches", &H::joystickMaxDistanceInches);
    f("joystickDragThresholdPixels", &H::joystickDragThresholdPixels);
    f("joystickMaxDistancePixels", &H::joystickMaxDistancePixels);
    f("isActiveJoystickVisual", &H::isActiveJoystickVisual)("useCustomDPI", &H::useCustomDPI)("customDPI",
                                                                                              &H::customDPI);
}

bool InputHandler::GetMouseButtonDown() { return engine::Input().pressed; }
bool InputHandler::GetMouseButton() { return engine::Input().held; }
bool InputHandler::GetMouseButtonUp() { return engine::Input().released; }
Vec3 InputHandler::GetMousePosition() { return HasTouch() ? Vec3(engine::Input().pointer, 0) : Vec3(0); }
bool InputHandler::IsPointerOverScene() { return GetMouseButton() && !engine::UiNodeAt(engine::Input().pointer); }
float InputHandler::GetScreenDPI() { return engine::Screen().dpi; }

// Clamping works per axis, not on the length: keys (1, 0) plus joystick (0.5, 0.5) give (1, 0.5).
Vec2 InputHandler::GetInput() { return glm::clamp(engine::Input().axes + GetJoystickInput(), -1.f, 1.f); }

Vec2 InputHandler::GetJoystickInput() {
    const State& state = Shared();
    if (!_instance || !state.IsActiveJoystick) return Vec2(0);
    const Vec2 offset = state.JoystickPosition - state.JoystickCenter;
    // The dead zone only gates the result and is not subtracted: at 10 pixels with a maximum of
    // 250, an offset of 10 gives 0 and one of 25 gives 0.1.
    const float deadZone =
        _instance->InPixels(_instance->joystickDragThresholdInches, _instance->joystickDragThresholdPixels);
    return glm::length(offset) > deadZone ? CappedAt(PerUnit(offset, _instance->_currentMaxDistance), 1) : Vec2(0);
}

std::optional<engine::Ray> InputHandler::RayForRaycastWithMousePosition(Vec2 offset) {
    const State& state = Shared();
    if (!HasTouch() || !state.GameCamera) return std::nullopt;
    return state.GameCamera->ScreenToRay(engine::Input().pointer + offset * state.ScreenDPI);
}

std::optional<engine::RayHit> InputHandler::RaycastWithMousePosition(const engine::RayFilter& filter, Vec2 offset) {
    const auto ray = RayForRaycastWithMousePosition(offset);
    return ray ? engine::Raycast(*ray, filter) : std::nullopt;
}

std::optional<InputHandler::RayDrag> InputHandler::DeltaWorldPositionWithRay(const engine::RayFilter& filter) {
    State& state = Shared();
    const auto hit = RaycastWithMousePosition(filter);
    if (!hit && !GetMouseButton()) return std::nullopt;
    if (hit && GetMouseButtonDown()) state.firstWorldPosition = hit->point;
    if (hit && GetMouseButton()) state.lastWorldPosition = hit->point;
    // A ray that misses while the touch is held still gives a drag, up to the last point that was
    // hit, with an empty hit.
    return RayDrag{state.lastWorldPosition - state.firstWorldPosition, hit};
}

std::optional<InputHandler::RayDrag> InputHandler::DeltaWorldPositionWithRayForFrame(const engine::RayFilter& filter) {
    const auto hit = RaycastWithMousePosition(filter);
    if (!hit) return std::nullopt;
    // The point is stored before the press is tested, so a press sets the start for the next drag,
    // and the jump from the previous press is not reported.
    const Vec3 before = std::exchange(Shared().lastWorldPosition, hit->point);
    if (GetMouseButtonDown()) return std::nullopt;
    return RayDrag{hit->point - before, hit};
}

std::optional<InputHandler::RayDrag> InputHandler::DeltaScreenPositionWithRay(const engine::RayFilter& filter) {
    State& state = Shared();
    const auto hit = RaycastWithMousePosition(filter);
    if (hit && GetMouseButtonDown()) state.isScreenDrag = true;
    if (!state.isScreenDrag || !HasTouch()) return std::nullopt;
    const Vec2 touch = engine::Input().pointer, before = std::exchange(state.lastPosition, touch);
    if (GetMouseButtonUp()) state.isScreenDrag = false;
    if (!GetMouseButtonDown()) return RayDrag{Vec3(touch - before, 0), hit};
    state.firstPosition = touch;
    return std::nullopt;
}

void InputHandler::OnCreate() {
    if (_instance) return Destroy();
    _instance = this;
    State& state = Shared();
    // The custom density stands in only when the device reports none. If it is switched off and
    // the device reports 0, inch distances become 0 pixels.
    state.ScreenDPI = GetScreenDPI() <= 0 && useCustomDPI ? customDPI : GetScreenDPI();
    state.GameCamera = engine::CurrentScene().Find<engine::Camera>();
    // The State belongs to no single handler, so a joystick left active would make StepJoystick
    // skip its start and leave _currentMaxDistance at 0.
    state.IsActiveJoystick = false;
}

void InputHandler::OnUpdate() {
    State& state = Shared();
    const Vec2 touch = engine::Input().pointer;
    if (GetMouseButtonDown()) {
        // Setting lastPosition too makes the first movement of a press zero instead of a jump from
        // where the last touch ended.
        state.firstPosition = state.lastPosition = touch;
        state.downTime = engine::Time().now;
    }
    state.DeltaMousePosition = HasTouch() ? touch - std::exchange(state.lastPosition, touch) : Vec2(0);
    if (HasTouch()) state.lastTime = engine::Time().now;

    if (GetMouseButton()) {
        StepJoystick(touch);
    } else {
        state.isScreenDrag = state.IsActiveJoystick = false;
    }
    state.SwipeDirection = GetMouseButtonUp() ? SwipeOnRelease() : SwipeDirection::None;
}

float InputHandler::InPixels(float inches, float pixels) const {
    return distanceType == DistanceType::Inches ? inches * Shared().ScreenDPI : pixels;
}

void InputHandler::StepJoystick(Vec2 touch) {
    State& state = Shared();
    if (!std::exchange(state.IsActiveJoystick, true)) {
        state.JoystickCenter = touch;
        _currentMaxDistance = InPixels(joystickMaxDistanceInches, joystickMaxDistancePixels);
    }
    const Vec2 offset = CappedAt(touch - state.JoystickCenter, _currentMaxDistance);
    // A floating centre is pulled along: centre (100, 100), maximum 50 and touch (180, 100) give
    // centre (130, 100) and position (180, 100). A fixed centre stays, and the position stops at
    // (150, 100).
    if (isFloatingJoystickCenterPoint) state.JoystickCenter = touch - offset;
    state.JoystickPosition = state.JoystickCenter + offset;
    if (isActiveJoystickVisual && state.GameCamera && engine::IsDebug()) DrawJoystick();
}

SwipeDirection InputHandler::SwipeOnRelease() const {
    // Distances are compared in place of speeds, so that movement in no time is a swipe too.
    const Vec2 drag = Shared().DragVector();
    // The threshold is a speed: 3 inches a second at a density of 326 is 978 pixels a second, so a
    // press of 0.5 seconds must cover more than 489 pixels. No movement in no time is no swipe, as
    // 0 <= 0 holds.
    if (glm::length(drag) <= InPixels(swipeThresholdInches, swipeThresholdPixels) * Shared().DragMovementTime()) {
        return SwipeDirection::None;
    }
    // Equal parts count as vertical.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void InputHandler::DrawJoystick() const {
    const engine::Camera& camera = *Shared().GameCamera;
    const Vec3 facing = camera.node().Forward();
    const auto drawRing = [&](Vec2 center, float pixels) {
        const engine::Ray ray = camera.ScreenToRay(center);
        // Dividing by the dot product advances each ray by 1.1 near planes along the view
        // direction, however slanted it is, so the rings are not cut off by the near plane.
        const Vec3 point = ray.origin + ray.direction * (camera.nearPlane * 1.1f / glm::dot(ray.direction, facing));
        TervaHelpers::Gizmo::DrawCircle(point, facing, pixels / camera.PixelsPerUnit(point), 32);
    };
    drawRing(Shared().JoystickCenter, _currentMaxDistance);
    drawRing(Shared().JoystickPosition, _currentMaxDistance / 5);
}

}  // namespace utility
