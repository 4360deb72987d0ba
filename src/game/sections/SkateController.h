#pragma once

#include "game/sections/SectionController.h"

namespace engine {
class BipedIk;
class ParticleSystem;
}  // namespace engine

namespace game {

class CameraController;
class Stage;

/// Rides a skateboard along a stage: faster on its slopes, and leaning into every swerve.
class SkateController : public SectionController {
public:
    float skateSpeedRatio = 0;  // extra speed for a degree of slope

    // Each ratio and angle is for one unit between where the player is and where it steers. Each lerp is a second's.
    float particleRatio = 0, particleAngle = 0, particleLerp = 0;  // the sparks' lifetime and turn
    float ikRatio = 1, ikLerp = 5;                                 // the lean of the spine
    float angleRatio = 1, angleLerp = 5;                           // the roll of the board
    float skateRatio = 0, skateLerp = 5;                           // the board's shift, as a share of the lean

    engine::Ref<engine::BipedIk> ikController;
    engine::Ref<CameraController> camController;
    engine::Ref<engine::Node> spineIKTarget, rightFootTarget, leftFootTarget;
    engine::Ref<engine::Node> skate, skateRotateTarget;
    engine::Ref<engine::ParticleSystem> openParticle, disableParticle, skateParticle, windParticle;
    engine::Event<> OnSkateCompleted;

    static void Describe(engine::Fields<SkateController>& f);

    void OnUpdate() override;

    void OnEnterSkateWay(Stage& skateStage);
    void StopSkateControl();
    void ResetControl() override { StopSkateControl(); }
    bool IsRiding() const { return isControlStarted; }

private:
    engine::Routine TakeOver();
    void ShowBoard();
    void Lean(float swerve);
    void AimSparks(float swerve);
    void PlayEndEffects();
    void StepOff();
    void HandBack();
    void SetIkWeights(float weight);

    engine::Ref<Stage> currentStage;
    bool isControlStarted = false;
    bool isSkateCompleted = false;
    float extraSpeed = 0;
};

}  // namespace game
