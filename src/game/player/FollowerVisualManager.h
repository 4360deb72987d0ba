#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/player/Follower.h"

namespace game {

/// One of the looks that a friend figure can take.
class FollowerSelection : public engine::Component {
public:
    Follower::FollowerType type{};
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Node> prop;  // held in a duet

    static void Describe(engine::Fields<FollowerSelection>& f);
};

/// Picks a friend figure's look and drives its animator.
class FollowerVisualManager : public engine::Component {
public:
    std::vector<engine::Ref<FollowerSelection>> followers;
    engine::Ref<FollowerSelection> activeFollower;

    void OnCreate() override { InitializeFollowerList(); }

    void InitializeFollowerList();
    /// Returns the height of the look shown.
    float UpdateFollowerType(Follower::FollowerType newType);
    void OnGetTarget();
    void OnStartFollow();
    void OnStartChallenge(ChallengeDoor::ChallengeType challengeType);
    void OnMoveToSpot();
    /// Back to standing about, empty-handed and on its feet.
    void ResetControl();

    engine::Animator* GetActiveAnim() const { return activeAnim.Get(); }
    engine::Ragdoll* GetRagdoll() const;

private:
    void Select(FollowerSelection& selection);
    void StartIdle();
    /// Writes an error line when there is none.
    bool HasAnimator() const;

    engine::Ref<engine::Animator> activeAnim;
    engine::Ref<engine::Ragdoll> ragdollManager;
};

}  // namespace game
