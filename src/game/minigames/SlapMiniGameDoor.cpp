/*
 * Turns the figure that the player takes into the opponent, gathering its parts into the fields
 * that SlapMiniGame reads at its start. The figure has to be taken before that; otherwise the
 * fields stay null and the duel counts as won.
 */
#include "game/minigames/SlapMiniGameDoor.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BipedIk.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "game/presentation/AnimationListener.h"

namespace game {

void SlapMiniGameDoor::Describe(engine::Fields<SlapMiniGameDoor>& f) {
    f.Base<MiniGameDoorBase>();
    f("enemySpot", &SlapMiniGameDoor::enemySpot)("enemySpineTarget", &SlapMiniGameDoor::enemySpineTarget);
}

void SlapMiniGameDoor::OnEntered() {
    MiniGameDoorBase::OnEntered();
    // The opponent leaves after the duel, so a run that comes this way again passes through.
    node().SetActive(false);
}

void SlapMiniGameDoor::OnFollowerTaken(Follower& taken) {
    MiniGameDoorBase::OnFollowerTaken(taken);
    activeEnemy = taken;
    for (const auto& figure : {rightFollower, leftFollower}) {
        // Both figures lose their collider, the taken one included.
        if (figure) figure->coll->SetEnabled(false);
    }
    enemyTransform = taken.node();
    enemyAnim = taken.GetActiveAnim();
    // The IK and the listener are looked up on the animator's node, so nothing more can be
    // gathered without it. SlapMiniGame then logs the missing animator.
    if (!enemyAnim) return;
    enemySpineMover = enemyAnim->node().Get<engine::BipedIk>();
    enemyRagdoll = taken.GetRagdoll();
    enemyAnimationListener = enemyAnim->node().Get<AnimationListener>();
}

}  // namespace game
