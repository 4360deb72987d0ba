/*
 * Swings the two leaves of a gate open with tweens and sets them back at once to the rotations
 * read in OnCreate.
 */
#include "game/finish/FinishDoor.h"

#include "engine/core/Fields.h"

namespace game {

void FinishDoor::Describe(engine::Fields<FinishDoor>& f) {
    f("rightDoor", &FinishDoor::rightDoor)("leftDoor", &FinishDoor::leftDoor);
}

void FinishDoor::OnCreate() {
    _rightDefault = rightDoor->LocalRotation();
    _leftDefault = leftDoor->LocalRotation();
}

void FinishDoor::OpenDoor() {
    leftDoor->TweenRotation(engine::AngleAxis(90, engine::kUp), 1, engine::Space::Local).OwnedBy(this);
    rightDoor->TweenRotation(engine::AngleAxis(-90, engine::kUp), 1, engine::Space::Local).OwnedBy(this);
}

void FinishDoor::CloseDoor() {
    // The tweens go first, or one still running would turn its leaf again after the reset.
    KillTweens();
    rightDoor->SetLocalRotation(_rightDefault);
    leftDoor->SetLocalRotation(_leftDefault);
}

}  // namespace game
