/*
 * Converts between the world and the screen for the camera that was enabled last. The projection,
 * both point conversions and PixelsPerUnit share FocalLength, so drawing and picking agree as long
 * as they see the same screen size and field of view.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/Device.h"

namespace engine {
namespace {

struct MainCamera : Ref<Camera> {};

}  // namespace

void Camera::Describe(Fields<Camera>& f) {
    f("fieldOfView", &Camera::fieldOfView)("nearPlane", &Camera::nearPlane)("farPlane", &Camera::farPlane);
}

void Camera::OnEnable() { Shared<MainCamera>().handle = Id(); }

Camera* Camera::Main() {
    Camera* camera = Shared<MainCamera>().Get();
    return camera && camera->IsRunning() ? camera : nullptr;
}

float Camera::FocalLength() const {
    const Vec2 screen = Screen().size;
    // On 1080x1920 at 60 degrees this is 960 / tan(30°), about 1663 pixels. A taller 1080x2400
    // screen gives the same, as its width is the limit.
    return std::min(screen.y, screen.x * 16 / 9) / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 Camera::View() const {
    const Quat back = glm::conjugate(node().Rotation());
    return Compose(back * -node().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    const Vec2 half = Screen().size / 2.f / FocalLength() * nearPlane;
    const float depth = farPlane - nearPlane;
    return {{nearPlane / half.x, 0, 0, 0},
            {0, nearPlane / half.y, 0, 0},
            {0, 0, (farPlane + nearPlane) / depth, 1},
            {0, 0, -2 * farPlane * nearPlane / depth, 0}};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = node().DirectionToLocal(point - node().Position());
    // Keeps the division finite beside the camera. Points behind it come out mirrored, so callers
    // must check that z is positive.
    const float depth = std::abs(seen.z) > 1e-4f ? seen.z : 1e-4f;
    return {Screen().size / 2.f + Vec2(seen) * FocalLength() / depth, seen.z};
}

Ray Camera::ScreenToRay(Vec2 point) const {
    return {node().Position(), node().DirectionToWorld(Normalized(Vec3(point - Screen().size / 2.f, FocalLength())))};
}

float Camera::PixelsPerUnit(Vec3 point) const {
    return FocalLength() / std::max(glm::dot(point - node().Position(), node().Forward()), nearPlane);
}

}  // namespace engine
