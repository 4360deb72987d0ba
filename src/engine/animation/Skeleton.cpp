/*
 * Finds the nodes named after bones, computes their skinning matrices and undoes temporary bends.
 * Joints fills a cache of nodes and rest positions that the other methods build on. KeepPose saves
 * the pose once, and the next OnUpdate puts it back and clears the mark. BoneCover raises and
 * lowers a count per bone, which SkinMatrices reads.
 */
#include "engine/animation/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Node& Skeleton::operator[](Bone bone) const { return *Joints()[static_cast<int>(bone)].node; }

Vec3 Skeleton::RestPosition(Bone bone) const { return Joints()[static_cast<int>(bone)].rest; }

std::array<Mat4, kBoneCount> Skeleton::SkinMatrices() const {
    std::array<Mat4, kBoneCount> matrices;
    const auto& joints = Joints();
    for (int i = 0; i < kBoneCount; ++i) {
        const Node* bone = joints[i].node.Get();
        const Vec3 size(covers_[i] > 0 ? 0.01f : 1);
        // Read from right to left: a vertex is moved so that the joint is the origin, shrunk if
        // covered, then placed by the bone. Covered parts therefore collapse into their joint.
        // Without a bone, vertices simply follow this node.
        matrices[i] =
            bone ? glm::translate(glm::scale(bone->WorldMatrix(), size), -joints[i].rest) : node().WorldMatrix();
    }
    return matrices;
}

void Skeleton::KeepPose() {
    // A second call before the next update must not save again, or it would keep a pose that is
    // already bent.
    if (keptHips_) return;
    for (int i = 0; i < kBoneCount; ++i) keptTurns_[i] = Joints()[i].node->LocalRotation();
    keptHips_ = (*this)[Bone::Hips].LocalPosition();
}

void Skeleton::OnCreate() { Joints(); }

void Skeleton::OnUpdate() {
    if (!keptHips_) return;
    (*this)[Bone::Hips].SetLocalPosition(*keptHips_);
    keptHips_.reset();
    for (int i = 0; i < kBoneCount; ++i) joints_[i].node->SetLocalRotation(keptTurns_[i]);
}

const std::array<Skeleton::Joint, kBoneCount>& Skeleton::Joints() const {
    if (joints_[0].node) return joints_;
    for (int i = 0; i < kBoneCount; ++i) {
        Node* bone = node().FindDescendant(EnumName(static_cast<Bone>(i)));
        joints_[i] = {bone};
        // Plain adding is enough only because nothing is turned in the rest pose: hips at height 1
        // and a spine 0.2 above them give 1.2. It must run before anything moves the bones.
        for (; bone && bone != &node(); bone = bone->Parent()) joints_[i].rest += bone->LocalPosition();
    }
    return joints_;
}

void BoneCover::Describe(Fields<BoneCover>& f) { f("bone", &BoneCover::bone); }

void BoneCover::OnEnable() {
    skeleton_ = node().GetInParents<Skeleton>();
    // A count, so that overlapping covers work. `bone` must not change while this is enabled, as
    // OnDisable lowers the count it names then.
    if (skeleton_) ++skeleton_->covers_[static_cast<int>(bone)];
}

void BoneCover::OnDisable() {
    if (skeleton_) --skeleton_->covers_[static_cast<int>(bone)];
}

}  // namespace engine
