/*
 * Mirrors running colliders into a Bullet world and tells components about contacts. Moves only
 * queue a collider through MarkStale; Sync later has Place create or update its Bullet object, so
 * several moves cost one update. Each physics step syncs, simulates if some body is awake, then
 * reports contacts. Handlers may move, disable or destroy things, so references are tested again
 * after they run.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/App.h"

namespace engine {
namespace {

void TellOfContact(Ref<Node> node, Ref<Collider> other) {
    // Goes by index and tests both references each round, since a handler may add components or
    // destroy either side.
    for (std::size_t i = 0; node && other && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (component.IsRunning()) log::Guard([&] { component.OnContact(*other); });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    bullet.world.setGravity({0, -9.81f, 0});
    // Bullet then refreshes the boxes of active objects only. Colliders are kept asleep, so Place
    // must update theirs itself.
    bullet.world.setForceUpdateAllAabbs(false);
    bullet.broadphase.m_deferedcollide = true;
    App::Current().OnPhysics.Subscribe(this, &PhysicsWorld::Step);
}

Vec3 PhysicsWorld::HalfSize(const Collider& collider) {
    // The floor gives flat colliders some thickness, and the absolute value allows for mirrored
    // scales.
    return glm::max(glm::abs(collider.size_ * collider.node().WorldScale()) / 2.f, Vec3(0.005f));
}

std::unique_ptr<btConvexShape> PhysicsWorld::MakeShape(Collider::Shape shape, Vec3 halfSize) {
    const float radius = std::max(halfSize.x, halfSize.z);
    if (shape == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(std::max(radius, halfSize.y));
    // Bullet measures a capsule between the centres of its caps. Half sizes of 0.5, 1 and 0.5 give
    // a radius of 0.5 and a length of 1, which is 2 in all; one wider than tall becomes a sphere.
    if (shape == Collider::Shape::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * std::max(halfSize.y - radius, 0.f));
    return std::make_unique<btBoxShape>(ToBullet(halfSize));
}

void PhysicsWorld::MarkStale(Collider& collider) {
    // The flag keeps a collider from being queued twice before the next Sync.
    if (!std::exchange(collider.stale_, true)) stale_.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The world keeps a bare pointer to the object, so it has to let go before the volume is
    // freed.
    if (collider.volume_) bullet.world.removeCollisionObject(&collider.volume_->object);
    collider.volume_.reset();
}

void PhysicsWorld::Place(Collider& collider) {
    const bool isNew = !collider.volume_;
    if (isNew) collider.volume_ = std::make_unique<Volume>();
    Volume& volume = *collider.volume_;
    if (const Vec3 halfSize = HalfSize(collider); halfSize != volume.halfSize) {
        volume.halfSize = halfSize;
        volume.shape = MakeShape(collider.shape, halfSize);
        volume.object.setCollisionShape(volume.shape.get());
    }
    const Node& node = collider.node();
    volume.object.setWorldTransform(ToBullet(node.PointToWorld(collider.center_), node.Rotation()));
    if (!isNew) return bullet.world.updateSingleAabb(&volume.object);

    // A simulated body collides by a shape of its own.
    const RigidBody* body = node.Get<RigidBody>();
    const bool solid = !collider.isTrigger && (!body || body->kinematic);
    volume.object.setUserPointer(&collider);
    volume.object.setFriction(1);
    volume.object.setRestitution(1);
    volume.object.setActivationState(ISLAND_SLEEPING);
    // The empty mask keeps triggers out of the simulation's pairs. Groups are chosen only for a
    // new volume, so a later change of isTrigger or kinematic counts here once the collider has
    // been disabled and enabled again.
    bullet.world.addCollisionObject(&volume.object, solid ? kSolidGroup : kTriggerGroup, solid ? kBodyGroup : 0);
}

void PhysicsWorld::Sync() {
    constexpr std::size_t kWorthRebalancing = 50;
    for (Ref<Collider> collider : stale_) {
        if (!collider) continue;
        // Cleared even for one that is no longer running, so that enabling it can queue it again.
        collider->stale_ = false;
        if (collider->IsRunning()) Place(*collider);
    }
    if (stale_.size() > kWorthRebalancing) bullet.broadphase.optimize();
    stale_.clear();
}

void PhysicsWorld::ForEachNear(const Bounds& bounds, FunctionRef<void(Collider&)> visit) {
    struct Gather : btBroadphaseAabbCallback {
        FunctionRef<void(Collider&)> visit;
        explicit Gather(FunctionRef<void(Collider&)> visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* proxy) override {
            void* collider = static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer();
            if (collider) visit(*static_cast<Collider*>(collider));
            return true;
        }
    } gather(visit);
    // Compares boxes only; callers that need true contact go on to Overlaps.
    bullet.broadphase.aabbTest(ToBullet(bounds.Min()), ToBullet(bounds.Max()), gather);
}

bool PhysicsWorld::Overlaps(btCollisionObject& probe, Collider& collider) {
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool found = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can also report points that are near but still apart, so only a distance of
            // zero or less counts.
            found |= point.getDistance() <= 0;
            return 0;
        }
    } touch;
    bullet.world.contactPairTest(&probe, &collider.volume_->object, touch);
    return touch.found;
}

void PhysicsWorld::Step() {
    // The loops before the contact reports use each body without testing it, so the gone ones must
    // be dropped first.
    std::erase_if(bodies, [](Ref<RigidBody> body) { return !body || !body->IsRunning(); });
    Sync();
    if (std::ranges::any_of(bodies, [](Ref<RigidBody> body) { return body->IsAwake(); })) {
        // Zero substeps makes Bullet take one step of exactly this length.
        bullet.world.stepSimulation(FrameClock::kPhysicsStep, 0);
        for (Ref<RigidBody> body : bodies) body->ShowPose(1);
    }
    // Handlers may add or destroy bodies, hence the index and the fresh test.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i] && bodies[i]->IsRunning()) ReportContacts(*bodies[i]);
    }
}

void PhysicsWorld::ReportContacts(RigidBody& body) {
    const Ref<Collider> own = body.node().Get<Collider>();
    // Handlers called for an earlier body may have moved colliders.
    Sync();
    begun_.clear();
    body.FindContacts(begun_);
    for (Ref<Collider> other : begun_) {
        // An earlier contact may have switched it off.
        if (!own || !other || !other->IsRunning()) continue;
        const RigidBody* otherBody = other->node().Get<RigidBody>();
        // Two bodies can each find the same contact; the pair is passed over if the other one
        // already lists this collider.
        if (otherBody && std::ranges::find(otherBody->touching_, own) != otherBody->touching_.end()) continue;
        // Taken before any handler runs, because the first round may destroy the other collider.
        const Ref<Node> otherNode = other->node();
        TellOfContact(own->node(), other);
        TellOfContact(otherNode, own);
    }
}

}  // namespace engine
