/*
 * Turns gameplay moments into animator triggers and floats, and eases two values each frame: the
 * weight of the upper-body layer and the finish pose. Start methods set the flags that OnUpdate
 * reads, so a flag takes effect gradually and not at the call. Props and the player UI exclude
 * each other: showing a balloon closes the UI, and CloseProps hides the props and opens it again.
 * ResetAnimationController puts flags, weights and animator back together, since the fields here
 * mirror what the animator was last sent.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "game/doors/ChallengeDoor.h"
#include "game/doors/EffectDoor.h"
#include "game/finish/RopeManager.h"
#include "game/ui/panels/PlayerUI.h"

namespace game {
namespace {

constexpr int kUpperBodyLayer = 1;
constexpr float kAnimationBlendSpeed = 2;  // a second
constexpr float kForcedBlendSpeed = 5;
constexpr float kBaloonOpenDelay = 0.2f;  // the arm goes up first

// The values of the float "TurnType".
constexpr float kTurnUp = 0, kTurnDown = 1, kTurnCharacter = 2;

}  // namespace

void PlayerAnimationController::Describe(engine::Fields<PlayerAnimationController>& f) {
    f("animator", &PlayerAnimationController::animator)("playerUI", &PlayerAnimationController::playerUI);
    f("mic", &PlayerAnimationController::mic)("baloon", &PlayerAnimationController::baloon);
    f("finishBaloon", &PlayerAnimationController::finishBaloon)("finishRope", &PlayerAnimationController::finishRope);
}

void PlayerAnimationController::OnUpdate() {
    if (isFinishActive) {
        currentDownState =
            engine::MoveTowards(currentDownState, targetDownState, kAnimationBlendSpeed * engine::Time().delta);
        animator->SetFloat("FinishDownState", currentDownState);
    }
    if (_forceToLayer) {
        // The forced raise runs until the weight is within 0.1 of full. From 0 at 5 a second that
        // takes about 0.18 seconds; after that the ordinary rule below takes over and may lower
        // the weight again.
        _forceToLayer = 1 - currentLayerWeight > 0.1f;
        if (_forceToLayer) MoveLayerWeight(1, kForcedBlendSpeed);
        // Leaving here keeps the ordinary rule from pulling the weight down in the same frame.
        return;
    }
    // The flag alone does not show the layer: with any move type other than 2 or 3 the weight
    // still sinks to 0.
    const bool showsLayer = isLayerActive && (currentMoveType == 2 || currentMoveType == 3);
    MoveLayerWeight(showsLayer ? 1 : 0, kAnimationBlendSpeed);
}

void PlayerAnimationController::MoveLayerWeight(float target, float speed) {
    // A weight already on its target is not sent again, so code that changes the field directly
    // must also tell the animator.
    if (currentLayerWeight == target) return;
    currentLayerWeight = engine::MoveTowards(currentLayerWeight, target, speed * engine::Time().delta);
    animator->SetLayerWeight(kUpperBodyLayer, currentLayerWeight);
}

void PlayerAnimationController::StartWalk() {
    isLayerActive = true;
    isFinishActive = false;
    animator->Trigger("Walk");
}

void PlayerAnimationController::StopWalk() {
    animator->Trigger("Stop");
    CloseProps();
}

void PlayerAnimationController::ContinueWalk() {
    StartWalk();
    CloseProps();
    animator->Trigger("Walk");  // once more, for a state that let the first one pass
}

void PlayerAnimationController::CloseProps() {
    // Without props the layer flag and the UI stay as they are, so callers may call this at any
    // time.
    if (!hasProps) return;
    isLayerActive = true;
    HideProps();
    playerUI->OpenPlayerUI();
}

void PlayerAnimationController::HideProps() {
    for (const auto& prop : {mic, baloon, finishBaloon}) prop->SetActive(false);
    finishRope->CloseRope();
    // The finish pose starts again from 1. Once the finish is active, OnUpdate eases it toward
    // targetDownState at 2 a second, so going from 1 to 0 takes half a second.
    currentDownState = 1;
    hasProps = false;
}

void PlayerAnimationController::SetMoveType(int typeID) {
    currentMoveType = typeID;
    animator->SetFloat("MoveType", static_cast<float>(typeID));
}

void PlayerAnimationController::Turn(bool isUpgrade) {
    animator->SetFloat("TurnType", isUpgrade ? kTurnUp : kTurnDown);
    animator->Trigger("Turn");
}

void PlayerAnimationController::ChangingCharacterTurn() {
    animator->SetFloat("TurnType", kTurnCharacter);
    animator->Trigger("Turn");
}

void PlayerAnimationController::AnimationStartBase(DoorBase& door) {
    // The layer goes down for whatever door is passed in, even one that is neither an effect nor a
    // challenge and so starts no animation here.
    isLayerActive = false;
    if (const auto* effect = dynamic_cast<EffectDoor*>(&door)) {
        using Effect = EffectItemBase::EffectType;
        const bool isAnimal = effect->effectType == Effect::Panda || effect->effectType == Effect::Tiger;
        animator->SetFloat("EffectType", isAnimal ? 1 : 0);
        animator->Trigger("Effect");
    } else if (const auto* challenge = dynamic_cast<ChallengeDoor*>(&door)) {
        StartChallenge(*challenge);
    }
}

// Each dance's trigger is named after it.
void PlayerAnimationController::StartChallenge(const ChallengeDoor& door) {
    const std::string_view dance = engine::EnumName(door.challengeType);
    // A challenge type without a name sends no trigger, though the duet check below still runs.
    if (!dance.empty()) animator->Trigger(dance);
    if (door.challengeType == ChallengeDoor::ChallengeType::Duet) {
        mic->SetActive(true);
        hasProps = true;
    }
}

void PlayerAnimationController::OnHitHumanoid(bool isEnemy) {
    // Forces the layer up even for move types that normally hide it. A friendly hit leaves the
    // weight to the ordinary rule.
    if (isEnemy) _forceToLayer = true;
    animator->Trigger(isEnemy ? "HitEnemy" : "Cheer");
}

void PlayerAnimationController::OnEndGame(bool isSuccess, bool isNeedFinalHug) {
    // Routines stop before the props close, so that a balloon still waiting for its delay does not
    // appear after the end.
    StopRoutines();
    if (isSuccess) {
        animator->Trigger(isNeedFinalHug ? "FinalHug" : "Win");
    } else {
        Failed();
    }
    CloseProps();
    // Comes after CloseProps, which sets the flag to true when there were props to hide.
    isLayerActive = false;
}

void PlayerAnimationController::Failed() {
    isLayerActive = false;
    animator->Trigger("Fail");
}

void PlayerAnimationController::StartBaloon() { OpenBaloon("Baloon", baloon); }

void PlayerAnimationController::StartFinishControl() {
    isFinishActive = true;
    // The rope opens and the event fires from the delayed part, once the balloon is shown, so
    // listeners hear of it 0.2 seconds after the call.
    OpenBaloon("FinishControl", finishBaloon, [this] {
        finishRope->OpenRope();
        FinishAnimStarted();
    });
}

void PlayerAnimationController::OpenBaloon(std::string_view trigger, engine::Ref<engine::Node> held,
                                           std::function<void()> opened) {
    isLayerActive = false;
    SetBaloonOffset(0);
    animator->Trigger(trigger);
    // The node and the callback are captured by value because the lambda runs after this method
    // has returned.
    Delay(kBaloonOpenDelay, [this, held, opened = std::move(opened)] {
        playerUI->ClosePlayerUI();
        held->SetActive(true);
        hasProps = true;
        if (opened) opened();
    });
}

void PlayerAnimationController::SetBaloonOffset(float offset) { animator->SetFloat("BaloonOffset", offset); }

void PlayerAnimationController::StartMilkGame() {
    isLayerActive = false;
    animator->Trigger("Milk");
}

void PlayerAnimationController::StartRugJump() { animator->Trigger("RugJump"); }
void PlayerAnimationController::StartRugPush() { animator->Trigger("RugPush"); }
void PlayerAnimationController::StartSkateControl() { animator->Trigger("StartSkate"); }
void PlayerAnimationController::StopSkateControl() { animator->Trigger("StopSkate"); }

void PlayerAnimationController::RebindAnim() {
    animator->Rebind();
    // The move type is sent again so that the animator agrees with currentMoveType after the
    // rebind.
    SetMoveType(currentMoveType);
}

void PlayerAnimationController::ResetAnimationController(int moveType) {
    StopRoutines();
    HideProps();
    isLayerActive = isFinishActive = _forceToLayer = false;
    currentLayerWeight = 0;
    // Set before RebindAnim, which reads this field to send the value.
    currentMoveType = moveType;
    RebindAnim();
    // Sent directly, because MoveLayerWeight would see a field already at 0 and skip the call.
    animator->SetLayerWeight(kUpperBodyLayer, 0);
}

}  // namespace game
