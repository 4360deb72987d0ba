#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

enum class Bone {
    Hips,
    Spine,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};
inline constexpr int kBoneCount = 15;

/// The bone on the other side; a middle bone is its own.
constexpr Bone Mirrored(Bone bone) {
    const int index = static_cast<int>(bone);
    return index < 3 ? bone : static_cast<Bone>(index % 6 >= 3 ? index + 3 : index - 3);
}

/// A person's joints: the nodes below this one that are named after the bones. As loaded they stand in the rest pose,
/// none of them turned, facing forward with the feet at height 0.
class Skeleton : public Component {
public:
    Node& operator[](Bone bone) const;
    /// For each bone, from the rest pose in this node's space to the present pose in the world.
    std::array<Mat4, kBoneCount> SkinMatrices() const;
    /// Where the bone stands in the rest pose, in this node's space.
    Vec3 RestPosition(Bone bone) const;
    /// Call before bending bones on top of the animation. They are put back before the next animation step, so that
    /// corrections never add up, whether or not an animator moves them.
    void KeepPose();

    void OnCreate() override;
    void OnUpdate() override;

private:
    friend class BoneCover;

    struct Joint {
        Ref<Node> node;
        Vec3 rest{0};
    };

    /// Looks the bones up on first use, which may come before the node is ever active.
    const std::array<Joint, kBoneCount>& Joints() const;

    mutable std::array<Joint, kBoneCount> joints_;
    std::optional<Vec3> keptHips_;
    std::array<Quat, kBoneCount> keptTurns_;
    std::array<int, kBoneCount> covers_{};
};

/// While it runs, whatever is skinned to a bone of the Skeleton above it shrinks out of sight. That lets a mask take
/// the place of any head, with any hair or hat.
class BoneCover : public Component {
public:
    Bone bone = Bone::Head;

    static void Describe(Fields<BoneCover>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Skeleton> skeleton_;
};

}  // namespace engine
