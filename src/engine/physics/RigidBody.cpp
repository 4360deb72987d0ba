/*
 * Runs a node's Collider through Bullet and finds what it begins to touch. Simulated() builds the
 * Bullet body when a step, velocity or torque first needs it, and OnDisable() takes it out again.
 * Each physics step puts the node on the simulated pose and keeps that pose as the start of the
 * next blend, which late updates use for drawing. FindContacts() sweeps the collider's own volume
 * instead of asking Bullet for contacts, so it works for kinematic bodies too.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct RigidBody::Dynamics {
    // Declared before the body, which points to it, so that it is destroyed after the body.
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> body;
    Vec3 center;           // of the shape, from the node, unturned
    btTransform previous;  // the pose one step ago
    Vec3 shownAt;          // a node that is anywhere else was moved by hand
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields<RigidBody>& f) {
    f("kinematic", &RigidBody::kinematic)("mass", &RigidBody::mass)("drag", &RigidBody::drag);
    f("angularDrag", &RigidBody::angularDrag)("bounciness", &RigidBody::bounciness)("friction", &RigidBody::friction);
    f("meets", &RigidBody::meets);
}

// Returns the body there is, or builds one; null without a collider or while not running. Mass,
// drag, bounciness and friction are read only here, so a later change waits until the body is
// rebuilt.
RigidBody::Dynamics* RigidBody::Simulated() const {
    const Collider* collider = node().Get<Collider>();
    if (dynamics_ || kinematic || !collider || !IsRunning()) return dynamics_.get();

    auto shape = PhysicsWorld::MakeShape(collider->shape, PhysicsWorld::HalfSize(*collider));
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = ToBullet(node().PointToWorld(collider->Center()), node().Rotation());
    // Bullet takes the share that is lost in a second.
    info.m_linearDamping = 1 - std::exp(-drag);
    // The default of 0.05 gives 1 - e^-0.05, about 0.049; no drag from zero up can exceed Bullet's
    // limit of 1.
    info.m_angularDamping = 1 - std::exp(-angularDrag);
    info.m_restitution = bounciness;
    info.m_friction = friction;
    // The body keeps a plain pointer to the shape, which stays valid because the move changes only
    // the owner.
    dynamics_.reset(new Dynamics{std::move(shape), std::make_unique<btRigidBody>(info), collider->Center() * node().WorldScale(),
                                 info.m_startWorldTransform, node().Position()});
    Shared<PhysicsWorld>().bullet.world.addRigidBody(dynamics_->body.get(), PhysicsWorld::kBodyGroup,
                                                     PhysicsWorld::kBodyGroup | PhysicsWorld::kSolidGroup);
    return dynamics_.get();
}

bool RigidBody::IsAwake() const { return dynamics_ && dynamics_->body->isActive(); }

Vec3 RigidBody::Velocity() const { return dynamics_ ? FromBullet(dynamics_->body->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Simulated()) return;
    dynamics_->body->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would not move, whatever its velocity.
    dynamics_->body->activate();
}

void RigidBody::AddTorque(Vec3 torque) {
    constexpr float kFastestSpin = 7;  // radians a second; more would throw a ball off its course
    if (!Simulated()) return;
    btRigidBody& body = *dynamics_->body;
    // A torque held for one step equals this impulse, so a steady push needs a call every step.
    body.applyTorqueImpulse(ToBullet(torque * FrameClock::kPhysicsStep));
    const btVector3 spin = body.getAngularVelocity();
    // Keeps the axis and cuts the speed: a spin of (0, 10, 0) becomes (0, 7, 0).
    if (spin.length() > kFastestSpin) body.setAngularVelocity(spin.normalized() * kFastestSpin);
    body.activate();
}

void RigidBody::OnEnable() {
    auto& bodies = Shared<PhysicsWorld>().bodies;
    // OnDisable() leaves the entry in the list, so enabling again could otherwise add it twice.
    if (std::ranges::find(bodies, Ref(this)) == bodies.end()) bodies.emplace_back(this);
}

void RigidBody::OnDisable() {
    // The world holds a plain pointer, so the body must leave it before being destroyed.
    if (dynamics_) Shared<PhysicsWorld>().bullet.world.removeRigidBody(dynamics_->body.get());
    dynamics_.reset();
    sweptTo_.reset();
    touching_.clear();
}

void RigidBody::OnPhysicsStep() {
    if (kinematic && dynamics_) OnDisable();
    if (kinematic || !Simulated()) return;
    // A blend of 1 replaces the pose blended for drawing with the simulated one.
    ShowPose(1);
    dynamics_->previous = dynamics_->body->getWorldTransform();
}

// Half a step after the last physics step the blend is 0.5, midway between the previous pose and
// the current one.
void RigidBody::OnLateUpdate() { ShowPose(static_cast<float>(Time().now - Time().physicsNow) / FrameClock::kPhysicsStep); }

void RigidBody::ShowPose(float blend) {
    if (!dynamics_) return;
    btRigidBody& body = *dynamics_->body;
    // A node moved by hand takes the body along. Both ends of the blend are set, so the jump is
    // not drawn as a glide.
    if (node().Position() != dynamics_->shownAt) {
        dynamics_->previous = ToBullet(node().Position() + node().Rotation() * dynamics_->center, node().Rotation());
        body.setCenterOfMassTransform(dynamics_->previous);
        body.activate();
    }
    if (!body.isActive()) return;
    const btTransform &from = dynamics_->previous, &to = body.getWorldTransform();
    const Quat rotation = Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), blend);
    node().SetRotation(rotation);
    // Bullet's origin is the shape's center, so the turned offset is taken off to find the node's.
    node().SetPosition(Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), blend) - rotation * dynamics_->center);
    // Read back from the node, so that rounding there does not pass for a move by hand.
    dynamics_->shownAt = node().Position();
}

// Adds to `begun` the colliders that were not touched before; touching_ remembers them until they
// part, so each overlap is reported once.
void RigidBody::FindContacts(std::vector<Ref<Collider>>& begun) {
    constexpr float kLongestSweep = 8;
    const Collider* own = node().Get<Collider>();
    if (!own || !own->volume_) {
        sweptTo_.reset();
        return touching_.clear();
    }
    const Volume& volume = *own->volume_;
    const Vec3 to = FromBullet(volume.object.getWorldTransform().getOrigin());
    // With no earlier position, or after too long a jump, both ends are the same and a single test
    // is made in place.
    const Vec3 from = sweptTo_ && glm::distance(*sweptTo_, to) < kLongestSweep ? *sweptTo_ : to;
    sweptTo_ = to;

    // Strides shorter than the volume leave no gap between one test and the next.
    const float stride = std::max(std::min({volume.halfSize.x, volume.halfSize.y, volume.halfSize.z}) / 2, 0.02f);
    // With a smallest half size of 0.5 the stride is 0.25, so a way of 1 takes 5 tests, 0.2 apart.
    // The last falls exactly on `to`; `from` was tested in the step before.
    const int tests = 1 + static_cast<int>(glm::distance(from, to) / stride);
    PhysicsWorld& world = Shared<PhysicsWorld>();
    // Borrows the shape but has its own transform, so the sweep leaves the real volume where it
    // is.
    btCollisionObject probe;
    probe.setCollisionShape(volume.shape.get());
    probe.setWorldTransform(volume.object.getWorldTransform());
    for (int i = 1; i <= tests; ++i) {
        probe.getWorldTransform().setOrigin(ToBullet(Lerp(from, to, static_cast<float>(i) / static_cast<float>(tests))));
        // Done at every stop, so a collider left and met again within one sweep counts as a new
        // contact.
        std::erase_if(touching_, [&](Ref<Collider> other) { return !other || !other->volume_ || !world.Overlaps(probe, *other); });
        btVector3 min, max;
        volume.shape->getAabb(probe.getWorldTransform(), min, max);
        world.ForEachNear(Bounds::Between(FromBullet(min), FromBullet(max)), [&](Collider& other) {
            if (&other.node() == &node() || !meets.Has(other.node().layer)) return;
            // Meeting boxes are only a first sieve; the exact test comes last because it costs
            // more.
            if (std::ranges::find(touching_, Ref(other)) != touching_.end() || !world.Overlaps(probe, other)) return;
            touching_.emplace_back(other);
            begun.emplace_back(other);
        });
    }
}

}  // namespace engine
