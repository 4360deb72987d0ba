#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The eye that the scene is drawn from, along its node's forward.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees, on a 9:16 screen; a narrower screen keeps the width in view
    float nearPlane = 0.3f, farPlane = 130;

    static void Describe(Fields<Camera>& f);
    /// The running camera, if any.
    static Camera* Main();

    Mat4 View() const;
    Mat4 Projection() const;
    /// Pixels in x and y; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// How many pixels a unit at this point covers.
    float PixelsPerUnit(Vec3 point) const;

    void OnEnable() override;

private:
    /// Pixels that a unit covers at distance 1.
    float FocalLength() const;
};

}  // namespace engine
