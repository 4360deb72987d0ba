#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// A collider as the world holds it.
struct Volume {
    Vec3 halfSize{0};  // in the world
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

/// The app's colliders and bodies. Only the physics folder includes this.
class PhysicsWorld : public Object {
public:
    // Only bodies pair up, with what is solid; every other overlap is asked for.
    static constexpr int kBodyGroup = 1, kSolidGroup = 2, kTriggerGroup = 4;

    BulletWorld bullet;
    std::vector<Ref<RigidBody>> bodies;

    PhysicsWorld();

    static std::unique_ptr<btConvexShape> MakeShape(Collider::Shape shape, Vec3 halfSize);
    static Vec3 HalfSize(const Collider& collider);

    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    /// Brings the volumes to where their nodes are.
    void Sync();
    /// Every collider whose box meets this one.
    void ForEachNear(const Bounds& bounds, FunctionRef<void(Collider&)> visit);
    bool Overlaps(btCollisionObject& probe, Collider& collider);

private:
    void Step();
    void Place(Collider& collider);
    void ReportContacts(RigidBody& body);

    std::vector<Ref<Collider>> stale_;
    std::vector<Ref<Collider>> begun_;
};

}  // namespace engine
