/*
 * Shows one look out of a figure's FollowerSelection children and sends that look's animator the
 * triggers for each stage of a follow. UpdateFollowerType must have chosen a look first: until
 * then activeAnim is empty, and the animation calls write an error and do nothing. Select sets the
 * look, animator and ragdoll together, so a set activeAnim means that activeFollower is set too.
 */
#include "game/player/FollowerVisualManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Ragdoll.h"

namespace game {

void FollowerSelection::Describe(engine::Fields<FollowerSelection>& f) {
    f("type", &FollowerSelection::type)("renderer", &FollowerSelection::renderer)("prop", &FollowerSelection::prop);
}

void FollowerVisualManager::InitializeFollowerList() {
    // Filled on demand, so UpdateFollowerType also works before OnCreate. A list that already has
    // entries is kept.
    if (followers.empty()) followers = node().GetAllInChildren<FollowerSelection>(engine::Search::All);
}

float FollowerVisualManager::UpdateFollowerType(Follower::FollowerType newType) {
    InitializeFollowerList();
    float height = 0;
    for (const auto& selection : followers) {
        selection->node().SetActive(selection->type == newType);
        if (selection->type != newType) continue;
        Select(*selection);
        height = selection->renderer->WorldBounds().Size().y;
    }
    // With no look chosen yet and none of the asked type, a random one stands in. Its type is in
    // the list, so the second call finds a match and goes no deeper.
    if (!activeFollower && !followers.empty()) return UpdateFollowerType(engine::Random().Pick(followers)->type);
    for (const auto& animator : node().GetAllInChildren<engine::Animator>(engine::Search::All)) {
        // Only the animator above the chosen look stays on.
        animator->node().SetActive(animator == activeAnim);
    }
    StartIdle();
    return height;
}

void FollowerVisualManager::OnGetTarget() {
    if (HasAnimator()) activeAnim->Trigger("Cheer");
}

void FollowerVisualManager::OnStartFollow() {
    if (!HasAnimator()) return;
    // Set before the trigger, so the value is in place when the walk begins.
    activeAnim->SetFloat("MoveType", 2);
    activeAnim->Trigger("Walk");
}

void FollowerVisualManager::OnStartChallenge(ChallengeDoor::ChallengeType challengeType) {
    if (!HasAnimator()) return;
    if (challengeType == ChallengeDoor::ChallengeType::Argue) activeAnim->SetFloat("ArgueType", 1);
    // The trigger is the enum value's own name, so renaming a ChallengeType also changes the
    // trigger that the animator must have.
    activeAnim->Trigger(engine::EnumName(challengeType));
    if (challengeType == ChallengeDoor::ChallengeType::Duet && activeFollower->prop) {
        activeFollower->prop->SetActive(true);
    }
}

void FollowerVisualManager::OnMoveToSpot() {
    if (HasAnimator()) activeAnim->Trigger("Stop");
}

void FollowerVisualManager::ResetControl() {
    if (!activeAnim) return;
    if (activeFollower->prop) activeFollower->prop->SetActive(false);
    if (ragdollManager) ragdollManager->Reset();
    activeAnim->Rebind();
    // Comes after Rebind, so that the fresh idle values are the last ones written.
    StartIdle();
}

engine::Ragdoll* FollowerVisualManager::GetRagdoll() const { return ragdollManager.Get(); }

void FollowerVisualManager::Select(FollowerSelection& selection) {
    activeFollower = selection;
    activeAnim = selection.node().GetInParents<engine::Animator>();
    ragdollManager = activeAnim ? activeAnim->node().Get<engine::Ragdoll>() : nullptr;
}

void FollowerVisualManager::StartIdle() {
    if (!activeAnim) return;
    activeAnim->SetFloat("IdleType", static_cast<float>(engine::Random().Int(1, 5)));
    activeAnim->SetFloat("IdleOffset", engine::Random().Float());
}

bool FollowerVisualManager::HasAnimator() const {
    if (!activeAnim) engine::log::Error("FollowerVisual active anim ref missing");
    return static_cast<bool>(activeAnim);
}

}  // namespace game
