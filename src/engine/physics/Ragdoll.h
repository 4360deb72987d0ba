#pragma once

#include "engine/animation/Skeleton.h"

namespace engine {

/// Lets the Skeleton on its node fall under physics, onto solid colliders and a floor at the node's own height.
class Ragdoll : public Component {
public:
    float getUpSeconds = 0.5f;

    static void Describe(Fields<Ragdoll>& f);

    /// `floorDrop` lowers that floor, for a figure that stands on something.
    void Fall(float floorDrop = 0);
    void AddVelocity(Vec3 change);
    void AddVelocity(Bone bone, Vec3 change);
    /// Blends from where it lies back to the animation.
    void GetUp();
    /// Back to the animation at once.
    void Reset();
    bool IsDown() const;
};

}  // namespace engine
