/*
 * Carries the player along a skateboard stage. OnEnterSkateWay stores the stage and starts
 * TakeOver, which waits for the start of the curve, takes control and shows the board after a
 * short hop. OnUpdate then moves, leans and aims the sparks; the end effects play shortly before
 * the end, where HandBack returns control. currentStage marks a ride as waiting or running,
 * isControlStarted as running, and isSkateCompleted that the player has stepped off.
 */
#include "game/sections/SkateController.h"

#include "engine/animation/BipedIk.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flow/ABController.h"
#include "game/level/Stage.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/presentation/CameraController.h"

namespace game {

namespace {

constexpr float kSkateHopSeconds = 0.25f;  // onto the board, and off it

void EaseLocalX(engine::Node& node, float x, float share) {
    node.SetLocalPosition(engine::Axis::X, engine::Lerp(node.LocalPosition().x, x, share));
}

}  // namespace

void SkateController::Describe(engine::Fields<SkateController>& f) {
    using S = SkateController;
    f.Base<SectionController>()("skateSpeedRatio", &S::skateSpeedRatio);
    f("particleRatio", &S::particleRatio)("particleAngle", &S::particleAngle)("particleLerp", &S::particleLerp);
    f("ikRatio", &S::ikRatio)("ikLerp", &S::ikLerp)("angleRatio", &S::angleRatio)("angleLerp", &S::angleLerp);
    f("skateRatio", &S::skateRatio)("skateLerp", &S::skateLerp);
    f("ikController", &S::ikController)("camController", &S::camController)("spineIKTarget", &S::spineIKTarget);
    f("rightFootTarget", &S::rightFootTarget)("leftFootTarget", &S::leftFootTarget);
    f("skate", &S::skate)("skateRotateTarget", &S::skateRotateTarget);
    f("openParticle", &S::openParticle)("disableParticle", &S::disableParticle);
    f("skateParticle", &S::skateParticle)("windParticle", &S::windParticle);
}

void SkateController::OnUpdate() {
    if (!isControlStarted || !currentStage) return;
    Step(extraSpeed);
    Place(currentSample.position + currentSample.up * yOffset, currentSample.forward);
    controller->UpdateRoadSample(currentSample);
    controller->MoveHorizontal();
    Lean(controller->GetMotionDiff());
    AimSparks(controller->GetMotionDiff());
    // Taken from this frame's slope and used by the next Step; 20 degrees at a ratio of 0.1 adds 2
    // to the speed.
    extraSpeed = engine::Angle(currentStage->node().Forward(), currentSample.forward) * skateSpeedRatio;

    // 2 units left at a speed of 8 make 0.25 seconds, the time of the hop off; isSkateCompleted
    // keeps the end effects to one play a ride.
    const float secondsLeft = LengthLeft() / (ABController::instance->currentMoveSpeed + extraSpeed);
    if (secondsLeft <= kSkateHopSeconds && !isSkateCompleted) PlayEndEffects();
    if (IsAtEnd()) HandBack();
}

void SkateController::OnEnterSkateWay(Stage& skateStage) {
    if (currentStage || !controller->IsOnPlayerControl()) return;
    currentStage = skateStage;
    Run(TakeOver());
}

void SkateController::StopSkateControl() {
    // A ride cut short still has to step off; one whose end effects have played did so there.
    if (isControlStarted && !isSkateCompleted) StepOff();
    StopRoutines();
    isControlStarted = false;
    currentStage = nullptr;
    skate->SetActive(false);
}

engine::Routine SkateController::TakeOver() {
    currentRoad = currentStage->spline;
    // Else the first step would use the slope from the end of the last ride.
    extraSpeed = 0;
    co_await WaitForStart();
    // Something else may have taken control during the wait; clearing the stage lets a later
    // trigger start a ride.
    if (!controller->IsOnPlayerControl()) {
        currentStage = nullptr;
        co_return;
    }
    controller->StopControl();
    controller->SetControlType(PlayerController::ActiveControlType::skate);
    animManager->StartSkateControl();
    JoinRoad();
    isControlStarted = true;
    isSkateCompleted = false;
    camController->OnSkateEntered();
    co_await engine::Seconds(kSkateHopSeconds);
    // On a short stage the end effects can come during the hop, and showing the board then would
    // turn the IK weights back on.
    if (!isSkateCompleted) ShowBoard();
}

void SkateController::ShowBoard() {
    skate->SetActive(true);
    openParticle->Play();
    windParticle->Play();
    ikController->rightFoot.target = rightFootTarget;
    ikController->leftFoot.target = leftFootTarget;
    ikController->spine.target = spineIKTarget;
    SetIkWeights(1);
}

void SkateController::Lean(float swerve) {
    const float delta = engine::Time().delta;
    const engine::Quat roll = engine::AngleAxis(swerve * angleRatio, engine::kForward);
    EaseLocalX(*spineIKTarget, swerve * ikRatio, ikLerp * delta);
    skateRotateTarget->SetLocalRotation(engine::Slerp(skateRotateTarget->LocalRotation(), roll, angleLerp * delta));
    EaseLocalX(*skate, swerve * ikRatio * skateRatio, skateLerp * delta);
}

void SkateController::AimSparks(float swerve) {
    skateParticle->lifetime = engine::Vec2(std::abs(swerve) * particleRatio);
    engine::Node& emitter = skateParticle->node();
    // Straight behind the board without a swerve, and turned about the up axis in proportion to
    // it.
    const engine::Vec3 wake = engine::AngleAxis(swerve * particleAngle, engine::kUp) * -skate->Forward();
    emitter.SetForward(engine::Lerp(emitter.Forward(), wake, particleLerp * engine::Time().delta));
}

void SkateController::PlayEndEffects() {
    disableParticle->Play();
    animManager->StopSkateControl();
    StepOff();
    OnSkateCompleted();
}

void SkateController::StepOff() {
    isSkateCompleted = true;
    windParticle->Stop();
    SetIkWeights(0);
    camController->OnSkateExit();
}

void SkateController::HandBack() {
    StopSkateControl();
    RejoinLevelRoad();
    animManager->StartWalk();
}

// The feet are held in position and rotation, the spine in position only.
void SkateController::SetIkWeights(float weight) {
    for (engine::BipedIk::Goal* foot : {&ikController->rightFoot, &ikController->leftFoot}) {
        foot->positionWeight = foot->rotationWeight = weight;
    }
    ikController->spine.positionWeight = weight;
}

}  // namespace game
