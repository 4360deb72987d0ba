/*
 * Declares a gate of two leaves that open over time and close at once.
 */
#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The two-leaf gate before the ramp.
class FinishDoor : public engine::Component {
public:
    engine::Ref<engine::Node> rightDoor, leftDoor;

    static void Describe(engine::Fields<FinishDoor>& f);

    void OpenDoor();
    void CloseDoor();

    void OnCreate() override;

private:
    // Local rotations of the closed leaves, read in OnCreate for CloseDoor.
    engine::Quat _rightDefault = engine::kNoRotation;
    engine::Quat _leftDefault = engine::kNoRotation;
};

}  // namespace game
