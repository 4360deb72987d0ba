#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// A shot. It keeps its own node where the camera would be; the brain shows the one with the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    float blendSeconds = 0.8f;  // of the blend to this shot
    Ref<Node> follow;           // none: it stays where it is
    Vec3 offset{0};             // from `follow`, turned with its heading
    Vec3 damping{0};            // seconds to catch up, along each axis of that frame
    float turnDamping = 0;      // the same for the heading
    Ref<Node> lookAt;           // none: it keeps its own rotation
    Vec3 lookOffset{0};         // from `lookAt`, turned with its heading

    static void Describe(Fields<VirtualCamera>& f);

    void OnEnable() override;

private:
    friend class CameraBrain;

    /// Moves the node to the shot; `seconds` of catching up, or all the way without.
    void Frame(std::optional<float> seconds);

    Ref<Node> followed_;
    Vec3 anchor_{0};  // trails `follow`
    float heading_ = 0;
    int seenPriority_ = 0;
    std::int64_t raisedInFrame_ = 0;
};

/// A smooth path through waypoints in its node's space.
class DollyPath : public Component {
public:
    struct Waypoint {
        Vec3 position{0};
        Vec3 tangent{0};
        float roll = 0;

        static void Describe(Fields<Waypoint>& f);
    };

    std::vector<Waypoint> waypoints;

    static void Describe(Fields<DollyPath>& f);

    /// In the world, at 0..1 of the whole path.
    Vec3 Evaluate(float position) const;
    float Roll(float position) const;
};

/// Places the virtual camera on its node along a path, in place of following.
class Dolly : public Component {
public:
    Ref<DollyPath> path;
    float pathPosition = 0;  // 0..1

    static void Describe(Fields<Dolly>& f);
};

/// Keeps its node at the weighted middle of its targets.
class TargetGroup : public Component {
public:
    struct Target {
        Ref<Node> node;
        float weight = 1;

        static void Describe(Fields<Target>& f);
    };

    std::vector<Target> targets;

    static void Describe(Fields<TargetGroup>& f);

    void OnCameraUpdate() override;
};

/// Moves the Camera on its node to the live shot, blending on game time when that changes. Of equal priorities, the
/// shot that was raised last wins.
class CameraBrain : public Component {
public:
    VirtualCamera* Live() const;
    bool IsBlending() const;
    /// Shows the live shot at once, and again at the end of this frame, with no blend or damping.
    void Cut();

    int ExecutionOrder() const override { return 100; }
    void OnCameraUpdate() override;

private:
    /// A shot on its way in, over those before it.
    struct Layer {
        Ref<VirtualCamera> shot;
        float progress = 1;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
        std::optional<Vec3> aim;  // the point that a shot with something to look at keeps in the middle
    };

    void Show(std::optional<float> seconds);

    std::vector<Layer> layers_;
    bool cutting_ = true;
};

}  // namespace engine
