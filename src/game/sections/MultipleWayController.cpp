/*
 * Moves the player along a branch: a routine waits for the branch's start and takes control,
 * OnUpdate follows the curve, and its end hands the player back to the level road.
 */
#include "game/sections/MultipleWayController.h"

#include "game/player/PlayerController.h"
#include "game/sections/MultipleWay.h"

namespace game {

namespace {

constexpr float kBranchWidthShare = 0.5f;
constexpr float kBranchTrackerSeconds = 0.6f;  // for the camera to settle on the road again

}  // namespace

void MultipleWayController::OnUpdate() {
    if (!isControlStarted) return;
    Step();
    Place(currentSample.position + engine::kUp * yOffset, currentSample.forward);
    controller->UpdateRoadSample(currentSample);
    controller->MoveHorizontal();
    if (IsAtEnd()) HandBack();
}

void MultipleWayController::OnEnterMultipleWay(MultipleWay& way) {
    if (currentWay) return;
    currentWay = way;
    Run(TakeOver());
}

void MultipleWayController::StopMultipleWayControl() {
    // The smooth tracker runs along the branch and for 0.6 seconds after it; both cases are
    // checked before Release clears the flag.
    if (isControlStarted || _trackerDelay.IsRunning()) controller->StopSmoothTracker();
    StopRoutines();
    Release();
}

engine::Routine MultipleWayController::TakeOver() {
    currentRoad = currentWay->waySpline;
    co_await WaitForStart();
    if (!controller->IsOnPlayerControl()) {
        Release();
        co_return;
    }
    // A delay left from the last branch would otherwise switch off the tracker started just below.
    _trackerDelay.Stop();
    controller->StopControl();
    controller->StartSmoothTracker();
    controller->SetControlType(PlayerController::ActiveControlType::multipleWay);
    JoinRoad();
    isControlStarted = true;
    // Sideways distance from the curve: 2 for a player two units to its right, -2 to its left.
    controller->UpdateMotion(glm::dot(node().Position() - currentSample.position, currentSample.right));
    controller->UpdateLimitRatios(kBranchWidthShare);
}

void MultipleWayController::HandBack() {
    Release();
    RejoinLevelRoad();
    _trackerDelay = Delay(kBranchTrackerSeconds, [this] { controller->StopSmoothTracker(); });
}

void MultipleWayController::Release() {
    // Passes 2, the reciprocal of the 0.5 given in TakeOver, and only if the branch had taken
    // control.
    if (isControlStarted) controller->UpdateLimitRatios(1 / kBranchWidthShare);
    isControlStarted = false;
    currentWay = nullptr;
}

}  // namespace game
