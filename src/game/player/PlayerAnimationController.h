/*
 * Declares the component through which the game starts the player's animations, with the state it
 * carries from frame to frame. Callers set a flag or fire a trigger through the methods, and
 * OnUpdate then moves the current values toward their targets. The public fields up to finishRope
 * are references filled through Describe, and the methods use them without a null check.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
}

namespace game {

class ChallengeDoor;
class DoorBase;
class PlayerUI;
class RopeManager;

/// Drives the player's animator, and shows the things the player holds in some scenes.
class PlayerAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerUI> playerUI;
    engine::Ref<engine::Node> mic, baloon, finishBaloon;
    engine::Ref<RopeManager> finishRope;

    // True from the moment a microphone or balloon is shown until HideProps; CloseProps acts on
    // nothing else.
    bool hasProps = false;
    // While true, OnUpdate eases currentDownState toward targetDownState. StartWalk and a reset
    // clear it.
    bool isFinishActive = false;
    bool isLayerActive = true;  // the upper-body layer may show
    int currentMoveType = 0;
    // The weight last sent to the animator, from 0 for hidden to 1 for full.
    float currentLayerWeight = 0;
    float currentDownState = 1;
    // 1 while tapping and 0 otherwise, as set by SetFinishDownState.
    float targetDownState = 0;

    // Raised when the finish balloon and rope are out, not when StartFinishControl is called.
    engine::Event<> FinishAnimStarted;

    static void Describe(engine::Fields<PlayerAnimationController>& f);

    void StartWalk();
    void StopWalk();
    void ContinueWalk();
    void CloseProps();
    void SetMoveType(int typeID);
    void Turn(bool isUpgrade);
    void ChangingCharacterTurn();
    void AnimationStartBase(DoorBase& door);
    void StartDoorAnim(DoorBase& door) { AnimationStartBase(door); }
    void OnHitHumanoid(bool isEnemy);
    void OnEndGame(bool isSuccess, bool isNeedFinalHug);
    void Failed();

    void StartBaloon();
    void SetBaloonOffset(float offset);
    void StartFinishControl();
    void SetFinishDownState(bool isTapping) { targetDownState = isTapping ? 1 : 0; }
    void StartMilkGame();
    void StartRugJump();
    void StartRugPush();
    void StartSkateControl();
    void StopSkateControl();
    void StartUpLayer() { isLayerActive = true; }
    void StopUpLayer() { isLayerActive = false; }

    void RebindAnim();
    void ResetAnimationController(int moveType);

    void OnUpdate() override;

private:
    void StartChallenge(const ChallengeDoor& door);
    void OpenBaloon(std::string_view trigger, engine::Ref<engine::Node> held, std::function<void()> opened = {});
    void HideProps();
    void MoveLayerWeight(float target, float speed);

    // Set by an enemy hit; OnUpdate clears it when the layer is nearly up.
    bool _forceToLayer = false;
};

/// Marks the player's animated objects.
class PlayerAnimationListener : public engine::Component {};

}  // namespace game
