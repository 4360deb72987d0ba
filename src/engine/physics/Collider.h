#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Volume;

/// A volume on its node's layer, while it runs.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    Shape shape = Shape::Box;
    bool isTrigger = true;  // otherwise rigid bodies bounce off it

    static void Describe(Fields<Collider>& f);

    /// "center" and "size" in assets, in the node's space. A sphere or an upright capsule fills the size.
    Vec3 Center() const;
    Vec3 Size() const;
    void SetVolume(Vec3 center, Vec3 size);
    Bounds WorldBounds() const;

    Collider();
    ~Collider() override;
    void OnEnable() override { OnMoved(); }
    void OnMoved() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    Vec3 center_{0};
    Vec3 size_{1};
    bool stale_ = false;  // the world has yet to see a change
    std::unique_ptr<Volume> volume_;
};

}  // namespace engine
