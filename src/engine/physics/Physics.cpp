/*
 * Answers ray and sphere queries from the shared PhysicsWorld. Each one calls Sync before it
 * looks, so colliders moved earlier in the frame are found in their new places.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter) {
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        RayFilter filter;
        // Replaces Bullet's own test of groups and masks, so triggers, which are added with an
        // empty mask, can still be hit. Objects that carry no collider are passed over.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* collider = static_cast<Collider*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
            return collider && filter.layers.Has(collider->node().layer) && (filter.triggers || !collider->isTrigger) && (!filter.only || filter.only == collider);
        }
    };
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + Normalized(ray.direction) * filter.maxDistance);
    // A ray without length, as from a maxDistance of zero, hits nothing.
    if (from == to) return std::nullopt;
    Nearest nearest(from, to);
    nearest.filter = filter;

    PhysicsWorld& world = Shared<PhysicsWorld>();
    world.Sync();
    world.bullet.world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction is of the whole ray: 0.25 of 1000 is a distance of 250.
    return RayHit{static_cast<Collider*>(nearest.m_collisionObject->getUserPointer()), FromBullet(nearest.m_hitPointWorld),
                  FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * filter.maxDistance};
}

int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> found) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(center, kNoRotation));

    PhysicsWorld& world = Shared<PhysicsWorld>();
    world.Sync();
    std::size_t count = 0;
    world.ForEachNear({center, Vec3(radius)}, [&](Collider& collider) {
        // Cheap tests come first, and the exact shape test last. Once the span is full, further
        // colliders are ignored.
        if (count < found.size() && layers.Has(collider.node().layer) && world.Overlaps(probe, collider)) {
            found[count++] = &collider;
        }
    });
    return static_cast<int>(count);
}

}  // namespace engine
