#pragma once

#include "game/minigames/MiniGameDoorBase.h"

namespace engine {
class BipedIk;
}

namespace game {

class AnimationListener;

/// The door of a slap duel against the figure that the player brings along.
class SlapMiniGameDoor : public MiniGameDoorBase {
public:
    engine::Ref<engine::Node> enemySpot, enemySpineTarget;

    // The opponent and its parts, once a figure is taken.
    engine::Ref<Follower> activeEnemy;
    engine::Ref<engine::Animator> enemyAnim;
    engine::Ref<engine::BipedIk> enemySpineMover;
    engine::Ref<engine::Ragdoll> enemyRagdoll;
    engine::Ref<AnimationListener> enemyAnimationListener;
    engine::Ref<engine::Node> enemyTransform;

    SlapMiniGameDoor() : MiniGameDoorBase(MiniGameControlBase::ControlType::slap) {}
    static void Describe(engine::Fields<SlapMiniGameDoor>& f);

    void OnEntered() override;

private:
    void OnFollowerTaken(Follower& taken) override;
};

}  // namespace game
