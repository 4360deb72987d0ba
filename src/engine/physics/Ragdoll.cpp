#include "engine/physics/Ragdoll.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

/// A rigid piece of the figure, measured for hips that stand kRagdollHipHeight high.
struct RagdollLimb {
    Bone bone, parent;
    float length;  // from the joint to its far end; negative hangs down
    float radius;
    float mass;
    Vec3 bend;    // Euler angles of the middle of the joint's range
    float swing;  // degrees from that middle
    float twist;
};

// Parents come first. The masses lie close together, which keeps the joints from stretching.
constexpr RagdollLimb kRagdollLimbs[] = {
    {Bone::Hips, Bone::Hips, -0.05f, 0.17f, 3, {0, 0, 0}, 0, 0},
    {Bone::Spine, Bone::Hips, 0.4f, 0.17f, 3, {10, 0, 0}, 30, 40},
    {Bone::Head, Bone::Spine, 0.66f, 0.35f, 4, {0, 0, 0}, 35, 45},
    {Bone::LeftArm, Bone::Spine, -0.24f, 0.07f, 1, {-20, 0, -75}, 105, 90},
    {Bone::LeftForearm, Bone::LeftArm, -0.32f, 0.07f, 1, {-45, 0, 0}, 70, 40},
    {Bone::RightArm, Bone::Spine, -0.24f, 0.07f, 1, {-20, 0, 75}, 105, 90},
    {Bone::RightForearm, Bone::RightArm, -0.32f, 0.07f, 1, {-45, 0, 0}, 70, 40},
    {Bone::LeftThigh, Bone::Hips, -0.28f, 0.09f, 1.5f, {-25, 0, -20}, 55, 25},
    {Bone::LeftShin, Bone::LeftThigh, -0.37f, 0.09f, 1.5f, {45, 0, 0}, 42, 10},
    {Bone::RightThigh, Bone::Hips, -0.28f, 0.09f, 1.5f, {-25, 0, 20}, 55, 25},
    {Bone::RightShin, Bone::RightThigh, -0.37f, 0.09f, 1.5f, {45, 0, 0}, 42, 10},
};
constexpr float kRagdollHipHeight = 0.7f;
constexpr float kRagdollGravity = 16;  // toys fall briskly
constexpr float kRagdollTopSpeed = 14;
constexpr float kRagdollStep = 1.f / 180;

btVector3 RagdollVector(Vec3 v) { return {v.x, v.y, v.z}; }

btTransform RagdollFrame(Vec3 position, Quat turn) {
    return btTransform({turn.x, turn.y, turn.z, turn.w}, RagdollVector(position));
}

}  // namespace

class Ragdoll::Simulation {
public:
    Simulation(const Skeleton& skeleton, float floorDrop) : origin_(skeleton.node().Position() - kUp * floorDrop) {
        world_.setGravity({0, -kRagdollGravity, 0});
        world_.getSolverInfo().m_numIterations = 20;
        floor_.setFriction(1);
        floor_.setRestitution(1);
        world_.addRigidBody(&floor_, kFloorGroup, kLimbGroup);
        const float scale = skeleton.node().WorldScale().y * skeleton.RestPosition(Bone::Hips).y / kRagdollHipHeight;
        for (const RagdollLimb& limb : kRagdollLimbs) {
            AddBody(limb, skeleton[limb.bone], scale);
            if (limb.parent != limb.bone) AddJoint(limb, skeleton[limb.bone].Position() - origin_);
        }
        // A figure in perfect balance would only sink to its knees.
        AddVelocity(Bone::Head, skeleton.node().Forward() * -0.8f);
    }

    Simulation(const Simulation&) = delete;

    ~Simulation() {
        for (const Piece& piece : pieces_) {
            if (piece.joint) world_.removeConstraint(piece.joint.get());
        }
        for (const Piece& piece : pieces_) {
            if (piece.body) world_.removeRigidBody(piece.body.get());
        }
        world_.removeRigidBody(&floor_);
    }

    /// Does nothing for a hand or a foot, which have no body of their own.
    void AddVelocity(Bone bone, Vec3 change) {
        btRigidBody* body = PieceOf(bone).body.get();
        if (!body) return;
        btVector3 velocity = body->getLinearVelocity() + RagdollVector(change);
        if (velocity.length() > kRagdollTopSpeed) velocity *= kRagdollTopSpeed / velocity.length();
        body->setLinearVelocity(velocity);
    }

    void Advance(float seconds) {
        const int steps = ToInt(std::ceil(seconds / kRagdollStep));
        for (int i = 0; i < steps; ++i) world_.stepSimulation(seconds / static_cast<float>(steps), 0);
    }

    /// Only the hips are placed; the other bones are turned, so that the figure cannot come apart.
    void Pose(Skeleton& skeleton) {
        for (const RagdollLimb& limb : kRagdollLimbs) {
            const btQuaternion turn = PieceOf(limb.bone).body->getOrientation();
            skeleton[limb.bone].SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
        }
        const Piece& hips = PieceOf(Bone::Hips);
        const btVector3 position = hips.body->getWorldTransform()(btVector3(0, -hips.middle, 0));
        skeleton[Bone::Hips].SetPosition(origin_ + Vec3(position.x(), position.y(), position.z()));
    }

private:
    // Limbs meet the floor, but not each other.
    static constexpr int kFloorGroup = 1, kLimbGroup = 2;

    struct Piece {
        float middle = 0;  // of the body, along the bone
        std::unique_ptr<btCapsuleShape> shape;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btConeTwistConstraint> joint;
    };

    Piece& PieceOf(Bone bone) { return pieces_[static_cast<int>(bone)]; }

    void AddBody(const RagdollLimb& limb, const Node& bone, float scale) {
        Piece& piece = PieceOf(limb.bone);
        piece.middle = limb.length / 2 * scale;
        const float straight = std::max(std::abs(limb.length) - 2 * limb.radius, 0.02f);
        piece.shape = std::make_unique<btCapsuleShape>(limb.radius * scale, straight * scale);
        // Thin limbs get the inertia of thicker ones, or they would whirl.
        const float inertia = limb.mass * std::max(0.4f * limb.radius * limb.radius, 0.025f) * scale * scale;
        piece.body =
            std::make_unique<btRigidBody>(limb.mass, nullptr, piece.shape.get(), btVector3(inertia, inertia, inertia));
        piece.body->setCenterOfMassTransform(
            RagdollFrame(bone.Position() + bone.Up() * piece.middle - origin_, bone.Rotation()));
        piece.body->setDamping(0.15f, 0.85f);
        piece.body->setFriction(0.9f);
        piece.body->setRestitution(0.35f);
        piece.body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(piece.body.get(), kLimbGroup, kFloorGroup);
    }

    void AddJoint(const RagdollLimb& limb, Vec3 pivot) {
        Piece& piece = PieceOf(limb.bone);
        btRigidBody& parent = *PieceOf(limb.parent).body;
        const Quat alongBone = AngleAxis(90, kForward);  // the joint twists about its x axis
        btTransform inParent = RagdollFrame(Vec3(0), Euler(limb.bend) * alongBone);
        inParent.setOrigin(parent.getWorldTransform().invXform(RagdollVector(pivot)));
        piece.joint = std::make_unique<btConeTwistConstraint>(parent, *piece.body, inParent,
                                                              RagdollFrame(kUp * -piece.middle, alongBone));
        // A low bias eases in a pose that begins outside the range.
        piece.joint->setLimit(glm::radians(limb.swing), glm::radians(limb.swing), glm::radians(limb.twist), 1, 0.05f);
        world_.addConstraint(piece.joint.get());
    }

    /// Bullet's default pools are sized for thousands of contacts.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
        return info;
    }

    Vec3 origin_;  // on the floor; the simulation measures from it
    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btStaticPlaneShape floorShape_{{0, 1, 0}, 0};
    btRigidBody floor_{0, nullptr, &floorShape_};
    std::array<Piece, kBoneCount> pieces_;
};

Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

void Ragdoll::Describe(Fields<Ragdoll>& f) { f("getUpSeconds", &Ragdoll::getUpSeconds); }

void Ragdoll::Fall(float floorDrop) {
    if (!IsDown()) simulation_ = std::make_unique<Simulation>(*Ref(node().Get<Skeleton>()), floorDrop);
}

void Ragdoll::AddVelocity(Vec3 change) {
    for (const RagdollLimb& limb : kRagdollLimbs) AddVelocity(limb.bone, change);
}

void Ragdoll::AddVelocity(Bone bone, Vec3 change) {
    if (IsDown()) simulation_->AddVelocity(bone, change);
}

void Ragdoll::GetUp() { simulation_.reset(); }

void Ragdoll::Reset() {
    simulation_.reset();
    lying_ = 0;
}

void Ragdoll::OnAnimate() {
    if (!IsDown() && lying_ <= 0) return;
    Skeleton& skeleton = *Ref(node().Get<Skeleton>());
    skeleton.KeepPose();
    IsDown() ? ShowFall(skeleton) : ShowRise(skeleton);
}

void Ragdoll::ShowFall(Skeleton& skeleton) {
    simulation_->Advance(Time().delta);
    simulation_->Pose(skeleton);
    lying_ = 1;
    hipsPosition_ = skeleton[Bone::Hips].Position();
    for (int i = 0; i < kBoneCount; ++i) turns_[i] = skeleton[static_cast<Bone>(i)].LocalRotation();
}

void Ragdoll::ShowRise(Skeleton& skeleton) {
    lying_ = getUpSeconds > 0 ? Clamp01(lying_ - Time().delta / getUpSeconds) : 0;
    const float share = glm::smoothstep(0.f, 1.f, lying_);
    // The hips blend in the world, so that a figure whose node was moved meanwhile travels there.
    Node& hips = skeleton[Bone::Hips];
    hips.SetPosition(Lerp(hips.Position(), hipsPosition_, share));
    for (int i = 0; i < kBoneCount; ++i) {
        Node& bone = skeleton[static_cast<Bone>(i)];
        bone.SetLocalRotation(Slerp(bone.LocalRotation(), turns_[i], share));
    }
}

}  // namespace engine
