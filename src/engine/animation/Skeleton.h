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
};

}  // namespace engine
