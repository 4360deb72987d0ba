/*
 * Adjusts an animated skeleton so that hips, spine and feet move toward their targets. Each active
 * goal reads the pose as it stands and changes it by its weights, so the order of the goals
 * matters. Legs are solved as a triangle of thigh, shin and the line from hip to ankle.
 */
#include "engine/animation/BipedIk.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLongestLean = 50;  // degrees

void AimBone(Node& bone, Vec3 tip, Vec3 wanted) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(FromToRotation(tip - origin, wanted - origin) * bone.Rotation());
}

/// A place out of reach gets a straight leg that points at it.
void ReachWithLeg(Node& thigh, Node& shin, Node& foot, Vec3 ankle) {
    const Vec3 hip = thigh.Position();
    const float upper = glm::distance(hip, shin.Position());
    const float lower = glm::distance(shin.Position(), foot.Position());
    // The lower limit keeps the leg from folding up entirely and, unless both bones have no
    // length, keeps the divisor below above 0.
    const float reach = std::clamp(glm::distance(hip, ankle), (upper + lower) * 0.2f, upper + lower);
    if (reach <= 0) return;
    const Vec3 along = Normalized(ankle - hip);
    // Taken from the thigh before it is turned, so the knee bends in the plane that the animation
    // gave it.
    const Vec3 kneeward = Normalized(glm::cross(along, thigh.Right()));
    // Law of cosines: how far along the line from hip to ankle the knee lies. Bones of 0.4 and 0.4
    // with a reach of 0.64 give 0.32 along and 0.24 out.
    const float kneeAlong = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    // With unequal bones a short reach may allow no triangle, and the difference goes below 0; the
    // root of that would be NaN.
    const float kneeOut = std::sqrt(std::max(0.f, upper * upper - kneeAlong * kneeAlong));
    AimBone(thigh, shin.Position(), hip + along * kneeAlong + kneeward * kneeOut);
    // The thigh has to be turned first, since that moves the shin and the foot whose positions are
    // read here.
    AimBone(shin, foot.Position(), ankle);
}

void PlaceFoot(Skeleton& skeleton, const BipedIk::Goal& goal, Bone thigh, Bone shin, Bone footBone) {
    Node& foot = skeleton[footBone];
    const Quat turn = Slerp(foot.Rotation(), goal.target->Rotation(), goal.rotationWeight);
    const float ankleHeight = skeleton.RestPosition(footBone).y * skeleton.node().WorldScale().y;
    // The target marks the sole, so the ankle goes above it by its height at rest, scaled, along
    // the turned foot's up.
    const Vec3 ankle = goal.target->Position() + turn * kUp * ankleHeight;
    ReachWithLeg(skeleton[thigh], skeleton[shin], foot, Lerp(foot.Position(), ankle, goal.positionWeight));
    // Set last, because turning the thigh and shin has carried the foot along.
    foot.SetRotation(turn);
}

void LeanSpine(Skeleton& skeleton, const BipedIk::Goal& goal) {
    Node& spine = skeleton[Bone::Spine];
    const Vec3 up = skeleton.node().Up();
    const Vec3 offset = goal.target->Position() - spine.Position();
    const Vec3 aside = offset - Project(offset, up);
    // A target straight above or below gives no direction to lean in, and the axis could not be
    // normalized.
    if (glm::length(aside) < 1e-4f) return;
    // A target lower than the neck counts as level with it; otherwise the least offset would fold the body over.
    const float neck = glm::distance(spine.Position(), skeleton[Bone::Head].Position());
    const float lean = glm::degrees(std::atan2(glm::length(aside), std::max(glm::dot(offset, up), neck)));
    // The limit comes before the weight: at weight 0.5 the spine leans 25 degrees at most.
    const float degrees = std::min(lean, kLongestLean) * Clamp01(goal.positionWeight);
    spine.SetRotation(AngleAxis(degrees, Normalized(glm::cross(up, aside))) * spine.Rotation());
}

}  // namespace

void BipedIk::OnAnimate() {
    if (!pelvis.IsActive() && !spine.IsActive() && !leftFoot.IsActive() && !rightFoot.IsActive()) return;
    Skeleton& skeleton = *Ref(node().Get<Skeleton>());
    skeleton.KeepPose();
    if (pelvis.IsActive()) {
        Node& hips = skeleton[Bone::Hips];
        // The hips go first, as the lean and the legs are measured from bones that move with them.
        hips.SetPosition(Lerp(hips.Position(), pelvis.target->Position(), pelvis.positionWeight));
    }
    if (spine.IsActive()) LeanSpine(skeleton, spine);
    if (leftFoot.IsActive()) PlaceFoot(skeleton, leftFoot, Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot);
    if (rightFoot.IsActive()) PlaceFoot(skeleton, rightFoot, Bone::RightThigh, Bone::RightShin, Bone::RightFoot);
}

}  // namespace engine
