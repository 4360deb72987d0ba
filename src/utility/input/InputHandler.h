#pragma once

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"

namespace utility {

enum class SwipeDirection { None, Left, Right, Up, Down };

/// The first touch as mouse buttons, drags, swipes, a floating joystick and rays into the scene.
class InputHandler : public engine::Component {
public:
    enum class DistanceType { Inches, Pixels };

    /// What the handler has seen, in pixels and game time.
    struct State {
        float ScreenDPI = 0;
        engine::Vec2 DeltaMousePosition{0};
        utility::SwipeDirection SwipeDirection = utility::SwipeDirection::None;  // only in the frame of a release
        engine::Ref<engine::Camera> GameCamera;
        bool IsActiveJoystick = false;
        engine::Vec2 JoystickCenter{0}, JoystickPosition{0};

        engine::Vec2 firstPosition{0}, lastPosition{0};
        engine::Vec3 firstWorldPosition{0}, lastWorldPosition{0};
        double downTime = 0, lastTime = 0;
        bool isScreenDrag = false;

        // Each of these is zero where it would divide by zero.
        engine::Vec2 DeltaMouseInchesPosition() const;
        engine::Vec2 DragVector() const { return lastPosition - firstPosition; }
        float DragMovementTime() const { return static_cast<float>(lastTime - downTime); }
        engine::Vec2 DragVelocityPixels() const;
        engine::Vec2 DragVelocityInches() const;
    };

    struct RayDrag {
        engine::Vec3 deltaPosition{0};
        std::optional<engine::RayHit> hit;
    };

    DistanceType distanceType = DistanceType::Inches;
    float swipeThresholdInches = 3;    // a second
    float swipeThresholdPixels = 800;  // a second
    bool isFloatingJoystickCenterPoint = true;
    float joystickDragThresholdInches = 0.05f, joystickMaxDistanceInches = 0.5f;
    float joystickDragThresholdPixels = 10, joystickMaxDistancePixels = 250;
    bool isActiveJoystickVisual = true;  // debug lines
    bool useCustomDPI = true;            // when the device reports no density
    float customDPI = 326;

    static void Describe(engine::Fields<InputHandler>& f);
    static State& Shared() { return engine::Shared<State>(); }

    static bool GetMouseButtonDown();
    static bool GetMouseButton();
    static bool GetMouseButtonUp();
    /// Zero without a touch.
    static engine::Vec3 GetMousePosition();
    static bool IsPointerOverScene();

    /// The arrow keys plus the joystick, each axis within -1..1.
    static engine::Vec2 GetInput();
    static float GetHorizontal() { return GetInput().x; }
    static float GetVertical() { return GetInput().y; }
    static engine::Vec3 Get3DInput() { return {GetHorizontal(), 0, GetVertical()}; }
    static engine::Vec2 GetJoystickInput();

    static void SetGameCamera(engine::Camera* gameCamera) { Shared().GameCamera = gameCamera; }
    static float GetScreenDPI();

    // Each ray query gives nothing unless a touch is down, held or just released. Offsets are in inches.
    static std::optional<engine::Ray> RayForRaycastWithMousePosition(engine::Vec2 offset = {});
    static std::optional<engine::RayHit> RaycastWithMousePosition(const engine::RayFilter& filter = {},
                                                                  engine::Vec2 offset = {});
    /// In the world, since the touch went down.
    static std::optional<RayDrag> DeltaWorldPositionWithRay(const engine::RayFilter& filter = {});
    /// In the world, since this was last asked.
    static std::optional<RayDrag> DeltaWorldPositionWithRayForFrame(const engine::RayFilter& filter = {});
    /// On the screen, for a drag that began on something the ray hit.
    static std::optional<RayDrag> DeltaScreenPositionWithRay(const engine::RayFilter& filter = {});

    void OnCreate() override;
    void OnUpdate() override;

private:
    float InPixels(float inches, float pixels) const;
    void StepJoystick(engine::Vec2 touch);
    SwipeDirection SwipeOnRelease() const;
    void DrawJoystick() const;

    static inline engine::Ref<InputHandler> _instance;
    float _currentMaxDistance = 0;  // pixels, fixed for one press
};

}  // namespace utility
