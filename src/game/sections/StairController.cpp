/*
 * Takes the player up a stair, across its top and down through the air. OnEnterStair only stores
 * the stair; TakeOver begins the climb when the player's MovedTargetSpot event fires, and OnUpdate
 * then works through the states in turn until Land. While currentStair is set, further stairs are
 * ignored.
 */
#include "game/sections/StairController.h"

#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/sections/Stair.h"

namespace game {

void StairController::Describe(engine::Fields<StairController>& f) {
    f.Base<SectionController>();
    f("fallFowardSpeed", &StairController::fallFowardSpeed)("fallDownSpeed", &StairController::fallDownSpeed);
}

void StairController::OnCreate() {
    SectionController::OnCreate();
    controller->MovedTargetSpot.Subscribe(this, &StairController::TakeOver);
}

// Plain ifs in this order let a state that has just ended pass to the next within the same frame.
void StairController::OnUpdate() {
    if (currentState == StairState::onStair) Climb();
    if (currentState == StairState::onTopGround) CrossTop();
    if (currentState == StairState::onAir) Drop();
}

void StairController::OnEnterStair(Stair& stair, float offset) {
    if (currentStair) return;
    currentStair = stair;
    stairOfset = offset;
    controller->StopSplineTracker();
}

void StairController::StopStairControl() {
    if (currentStair) {
        currentStair->ResetStartSpot();
        controller->StartSplineTracker();
    }
    currentStair = nullptr;
    currentPercent = 0;
    currentState = StairState::completed;
}

engine::Vec3 StairController::GetTrackerPosition(float distance, engine::Vec3& forward) const {
    // Off the steps, the current motion is taken out of the player's position and the point lies
    // straight ahead of that.
    if (currentState != StairState::onStair) {
        forward = stairForward;
        return node().Position() - controller->GetCurrentMotion() + stairForward * distance;
    }
    // With 3 units of steps left and a distance of 5, the point lies 2 units along the top.
    const float beyond = distance - LengthLeft();
    if (beyond <= 0) return SectionController::GetTrackerPosition(distance, forward);
    const engine::Spline& top = *currentStair->topGroundSpline;
    const engine::SplineSample sample = top.Evaluate(top.Travel(0, beyond));
    forward = sample.forward;
    return sample.position;
}

void StairController::TakeOver() {
    if (!currentStair) return;
    currentRoad = currentStair->stairSpline;
    stairForward = currentStair->node().Forward();
    stairRight = currentStair->node().Right();
    controller->SetControlType(PlayerController::ActiveControlType::stair);
    currentState = StairState::onStair;
}

void StairController::Climb() {
    Step();
    Place(currentSample.position + stairRight * stairOfset + engine::kUp * yOffset, stairForward);
    if (!IsAtEnd()) return;
    // Left at 1, the place would count as the end of the top curve too, and the crossing would be
    // skipped.
    currentPercent = 0;
    currentRoad = currentStair->topGroundSpline;
    currentState = StairState::onTopGround;
    controller->StartSplineTracker();
    controller->ResetFinger();
}

void StairController::CrossTop() {
    Step();
    Place(currentSample.position, stairForward);
    controller->MoveHorizontal();
    if (!IsAtEnd()) return;
    fallStartPosition = currentSample.position;
    downVelocity = engine::Vec3(0);
    stopY = fallStartPosition.y - kDropHeight;
    animManager->StartBaloon();
    currentState = StairState::onAir;
}

void StairController::Drop() {
    // Sums up distance, not speed: at a fallDownSpeed of 4, half a second adds 2 units down.
    downVelocity += (stairForward * fallFowardSpeed - engine::kUp * fallDownSpeed) * engine::Time().delta;
    // Sets the whole position from the start of the fall, which drops any sideways shift, so
    // MoveHorizontal has to come after it.
    Place(fallStartPosition + downVelocity, stairForward);
    controller->MoveHorizontal();
    animManager->SetBaloonOffset(controller->GetMotionDiff() * animMultiplier);
    if (node().Position().y <= stopY) Land();
}

void StairController::Land() {
    StopStairControl();
    // The last frame can fall below stopY; from a top at height 10 the player is set to 5.45.
    node().SetPosition(engine::Axis::Y, stopY);
    controller->ContinueControl();
    animManager->ContinueWalk();
    StairFallCompleted();
}

}  // namespace game
