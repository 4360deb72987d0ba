#pragma once

#include "engine/animation/Skeleton.h"

namespace game {

/// Marks a node of a figure as one of the bones that its ragdoll moves.
class RigidBodyPart : public engine::Component {
public:
    engine::Bone boneType = engine::Bone::Hips;

    static void Describe(engine::Fields<RigidBodyPart>& f) { f("boneType", &RigidBodyPart::boneType); }
};

}  // namespace game
