#pragma once

#include "engine/audio/AudioClip.h"
#include "game/minigames/MiniGameControlBase.h"

namespace engine {
class Animator;
class Ragdoll;
}  // namespace engine

namespace game {

class AnimationListener;
class BarControl;
class SlapMiniGameDoor;

/// The slap duel. A well-timed slap floors the opponent; otherwise it ducks away and slaps back.
class SlapMiniGame : public MiniGameControlBase {
public:
    engine::Ref<engine::Animator> playerAnim;
    engine::Ref<engine::Ragdoll> playerRagdoll;
    engine::Ref<BarControl> inputBar;
    engine::Ref<AnimationListener> playerAnimListener;
    float slapForce = 0;  // the speed that a slap gives the head
    std::shared_ptr<engine::AudioClip> slapSound;

    SlapMiniGame() : MiniGameControlBase(ControlType::slap) {}
    static void Describe(engine::Fields<SlapMiniGame>& f);

    void OnStart() override;

    void StartGame(DoorBase& enteredDoor) override;
    void StopGame() override;
    void RestartGame() override;
    void ResetControl() override;

private:
    /// Writes an error line for the first part that the opponent lacks.
    bool IsOpponentComplete() const;
    void OnBarStopped(bool hit);
    engine::Routine DodgeAndSlapBack();
    void OnPlayerSlapped();
    void OnEnemySlapped();
    void KnockDown(engine::Ragdoll& victim, engine::Vec3 direction);
    void ReleaseOpponent();

    engine::Ref<SlapMiniGameDoor> _door;
    bool _isSlapPerfect = false;
};

}  // namespace game
