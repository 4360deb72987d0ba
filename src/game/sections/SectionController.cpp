/*
 * Moves the player along a curve on behalf of the derived sections. They set currentRoad first,
 * since the other steps read it; Step then advances the place on it, Place moves the node, and
 * RejoinLevelRoad passes on what Step had left over.
 */
#include "game/sections/SectionController.h"

#include "game/flow/ABController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"

namespace game {

void SectionController::Describe(engine::Fields<SectionController>& f) { f("yOffset", &SectionController::yOffset); }

void SectionController::OnCreate() {
    controller = node().Get<PlayerController>();
    animManager = node().Get<PlayerAnimationController>();
}

engine::Vec3 SectionController::GetTrackerPosition(float distance, engine::Vec3& forward) const {
    // A section that was cut short may be gone with its level before the tracker next asks.
    if (!currentRoad) {
        forward = node().Forward();
        return node().Position() + forward * distance;
    }
    const engine::SplineSample sample = currentRoad->Evaluate(currentRoad->Travel(currentPercent, distance));
    forward = sample.forward;
    // With 4 units left and a distance of 10, the point lies 6 units beyond the end, along its
    // forward.
    return sample.position + forward * std::max(0.f, distance - LengthLeft());
}

engine::Routine SectionController::WaitForStart() {
    // The player's offset from here, measured along start.forward, is negative until it draws
    // level; one already past goes on without waiting a frame.
    const engine::SplineSample start = currentRoad->Evaluate(0);
    while (glm::dot(node().Position() - start.position, start.forward) < 0) co_await engine::EndOfFrame();
}

void SectionController::JoinRoad() {
    currentSample = currentRoad->Project(node().Position());
    currentPercent = currentSample.percent;
}

void SectionController::Step(float extraSpeed) {
    const float speed = (ABController::instance->currentMoveSpeed + extraSpeed) * controller->speedMultiplier;
    const float distance = speed * engine::Time().delta;
    // Negative while the step stays on the curve. A step of 1 with 0.4 left gives 0.6 and sets the
    // percent to exactly 1, which IsAtEnd tests for.
    _overshoot = distance - LengthLeft();
    currentPercent = _overshoot < 0 ? currentRoad->Travel(currentPercent, distance) : 1;
    currentSample = currentRoad->Evaluate(currentPercent);
}

void SectionController::Place(engine::Vec3 position, engine::Vec3 forward) {
    node().SetPosition(position);
    node().SetForward(forward);
}

void SectionController::RejoinLevelRoad() {
    controller->ContinueControl();
    // The last step's excess is walked on the level road, so the frame of the hand-back loses no
    // distance.
    if (controller->MoveOnSpline(_overshoot)) controller->UpdateMotion();
}

}  // namespace game
