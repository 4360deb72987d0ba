#pragma once

#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "game/minigames/MiniGameControlBase.h"

namespace engine {
class BipedIk;
class Ragdoll;
}  // namespace engine

namespace game {

class BarControl;
class MilkMiniGameDoor;
class PlayerAnimationController;

/// The crate climb: one tap for each step, foot by foot, and a fall at the first miss.
class MilkMiniGameControl : public MiniGameControlBase {
public:
    engine::Curve footUpCurve, footDownCurve, footForwardCurve;
    engine::Ref<engine::Node> rightFootTarget, leftFootTarget;
    engine::Ref<engine::BipedIk> ikController;
    engine::Ref<BarControl> inputBar;
    engine::Ref<engine::Ragdoll> ragdollManager;
    engine::Ref<PlayerAnimationController> animManager;
    float forwardDistance = 0, heightDistance = 0;  // of one step
    float duration = 1;                             // seconds of one foot's move
    float failForce = 0;                            // the speed with which the player falls forward
    std::shared_ptr<engine::AudioClip> stepSound, fallSound;

    MilkMiniGameControl() : MiniGameControlBase(ControlType::milkBox) {}
    static void Describe(engine::Fields<MilkMiniGameControl>& f);

    void OnCreate() override;

    void StartGame(DoorBase& enteredDoor) override;
    void StopGame() override;
    void RestartGame() override;
    void ResetControl() override;

private:
    engine::Routine Begin();
    engine::Routine LeapOver();
    void PlantFeet();
    void SetFeetWeights(float weight);
    void ShowBar();
    void OnBarStopped(bool hit);
    engine::Routine TakeStep(bool up, bool hit);
    /// `share` of a full step; the body rises or sinks by `bodyRise`.
    engine::Routine MoveFoot(engine::Ref<engine::Node> foot, bool up, float share, float bodyRise);
    engine::Routine Fall();
    void EndClimb();

    engine::Ref<MilkMiniGameDoor> door;
    engine::Ref<engine::Node> parentPelvis;  // the player's root
    engine::Ref<engine::Node> _targetParent;
    bool animStarted = false;
};

}  // namespace game
