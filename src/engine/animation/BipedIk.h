#pragma once

#include "engine/animation/Skeleton.h"

namespace engine {

/// Bends the Skeleton on its node toward targets, after the animator.
class BipedIk : public Component {
public:
    struct Goal {
        Ref<Node> target;
        float positionWeight = 0;
        float rotationWeight = 0;  // feet only

        bool IsActive() const { return (positionWeight > 0 || rotationWeight > 0) && target; }
    };

    Goal leftFoot, rightFoot;  // the target is where the sole stands
    Goal spine;                // the upper body leans toward it
    Goal pelvis;

    int ExecutionOrder() const override { return 10; }
    void OnAnimate() override;
};

}  // namespace engine
