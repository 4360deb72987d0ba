#pragma once

#include "engine/animation/Skeleton.h"

namespace engine {

/// Lets the Skeleton on its node fall under physics, onto a level floor at the node's own height. It meets nothing
/// else: each fall has a small physics world of its own.
class Ragdoll : public Component {
public:
    float getUpSeconds = 0.5f;

    Ragdoll();
    ~Ragdoll() override;

    static void Describe(Fields<Ragdoll>& f);

    /// `floorDrop` lowers that floor, for a figure that stands on something.
    void Fall(float floorDrop = 0);
    void AddVelocity(Vec3 change);
    void AddVelocity(Bone bone, Vec3 change);
    /// Blends from where it lies back to the animation.
    void GetUp();
    /// Back to the animation at once.
    void Reset();
    bool IsDown() const { return simulation_ != nullptr; }

    int ExecutionOrder() const override { return 20; }
    void OnAnimate() override;
    void OnDisable() override { Reset(); }

private:
    class Simulation;

    void ShowFall(Skeleton& skeleton);
    void ShowRise(Skeleton& skeleton);

    std::unique_ptr<Simulation> simulation_;
    float lying_ = 0;  // 1 while down, falling to 0 while getting up
    Vec3 hipsPosition_{0};
    std::array<Quat, kBoneCount> turns_;  // local
};

}  // namespace engine
