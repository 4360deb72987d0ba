#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace engine {

class Collider;

/// Makes the collider on its node meet others: when they begin to overlap, the components on both nodes get OnContact,
/// in the order met. The way since the last step is swept, so nothing thin is skipped. Colliders that are not solid
/// for it are passed through.
class RigidBody : public Component {
public:
    bool kinematic = false;  // moved by its node, not by forces
    float mass = 1;
    float drag = 0, angularDrag = 0.05f;
    float bounciness = 0, friction = 0.5f;
    LayerMask meets = LayerMask::All();

    static void Describe(Fields<RigidBody>& f);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    /// For the next physics step.
    void AddTorque(Vec3 torque);
    /// The node was put somewhere else: the way there is not swept. Nor is a jump of more than 8 units in one step.
    void Teleported() { sweptTo_.reset(); }

    RigidBody();
    ~RigidBody() override;
    // Early, so that other physics steps see the simulated pose and not the one blended for drawing.
    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Dynamics;

    /// Null while kinematic.
    Dynamics* Simulated() const;
    bool IsAwake() const;
    void ShowPose(float blend);
    void FindContacts(std::vector<Ref<Collider>>& begun);

    mutable std::unique_ptr<Dynamics> dynamics_;
    std::optional<Vec3> sweptTo_;
    std::vector<Ref<Collider>> touching_;
};

}  // namespace engine
