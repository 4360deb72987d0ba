/*
 * Runs the duel on animation events: the bar result triggers the player's slap, and a body falls
 * only when an AnimationListener reports a slap. After a hit the opponent is floored; after a miss
 * it ducks, slaps back and floors the player. Both ways meet in KnockDown, which ends the game
 * after a delay with _isSlapPerfect as the result. isGameActive keeps events outside a duel from
 * having an effect.
 */
#include "game/minigames/SlapMiniGame.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BipedIk.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Ragdoll.h"
#include "game/minigames/BarControl.h"
#include "game/minigames/SlapMiniGameDoor.h"
#include "game/presentation/AnimationListener.h"

namespace game {

namespace {

constexpr float kSlapBarDelay = 0.5f;
constexpr float kSlapGetUpDelay = 1.2f;  // of real time
constexpr float kDodgeDelay = 0.1f, kDodgeSeconds = 0.4f, kDodgeDistance = 0.2f;

}  // namespace

void SlapMiniGame::Describe(engine::Fields<SlapMiniGame>& f) {
    using S = SlapMiniGame;
    f("playerAnim", &S::playerAnim)("playerRagdoll", &S::playerRagdoll)("playerAnimListener", &S::playerAnimListener);
    f("inputBar", &S::inputBar)("slapForce", &S::slapForce)("slapSound", &S::slapSound);
}

void SlapMiniGame::OnStart() {
    inputBar->BarStopped.Subscribe(this, &SlapMiniGame::OnBarStopped);
    playerAnimListener->OnSlapped.Subscribe(this, &SlapMiniGame::OnPlayerSlapped);
}

void SlapMiniGame::StartGame(DoorBase& enteredDoor) {
    _door = dynamic_cast<SlapMiniGameDoor&>(enteredDoor);
    // An opponent with a part missing gives a win within this call, before anything is subscribed
    // or shown.
    if (!IsOpponentComplete()) {
        _isSlapPerfect = true;
        StopGame();
        return;
    }
    _isSlapPerfect = false;
    // The opponent comes with the door, so its listener is hooked at each start, while the
    // player's is hooked once in OnStart. Two subscriptions to one listener would run KnockDown
    // twice for one slap.
    _door->enemyAnimationListener->OnSlapped.Resubscribe(this, &SlapMiniGame::OnEnemySlapped);
    _door->enemySpineMover->SetEnabled(true);
    _door->enemySpineMover->spine.target = _door->enemySpineTarget;
    _door->activeEnemy->OnStartGame();
    isGameActive = true;
    Delay(kSlapBarDelay, [this] {
        inputBar->SetBarEnable(true);
        inputBar->StartBarSelection();
    });
}

void SlapMiniGame::StopGame() {
    ReleaseOpponent();
    MiniGameCompleted(_isSlapPerfect);
}

void SlapMiniGame::RestartGame() {
    inputBar->SetBarEnable(true);
    isGameActive = true;
    playerRagdoll->GetUp();
    _door->enemyRagdoll->GetUp();
    _door->enemySpineMover->pelvis.positionWeight = 0;
}

void SlapMiniGame::ResetControl() {
    StopRoutines();
    inputBar->SetBarEnable(false);
    playerRagdoll->Reset();
    // StopGame would raise a result here, so only its teardown half is used.
    ReleaseOpponent();
}

bool SlapMiniGame::IsOpponentComplete() const {
    const std::pair<bool, std::string_view> needs[] = {
        {static_cast<bool>(_door->activeEnemy), "door.activeEnemy null"},
        {static_cast<bool>(_door->enemyAnim), "door.GetActiveAnim null"},
        {static_cast<bool>(_door->enemyAnimationListener), "_enemyAnimationListener null"},
        {static_cast<bool>(_door->enemySpineMover), "_enemySpineMover null"},
    };
    // The order follows the way the door fills these fields. Without an animator the later ones
    // stay unset too, so the first complaint names the cause.
    for (const auto& [present, complaint] : needs) {
        if (present) continue;
        engine::log::Error("{}", complaint);
        return false;
    }
    return true;
}

void SlapMiniGame::OnBarStopped(bool hit) {
    if (!isGameActive) return;
    // Stored before the slap is triggered, since OnPlayerSlapped reads it when the slap lands.
    _isSlapPerfect = hit;
    inputBar->SetBarEnable(false);
    if (!hit) Run(DodgeAndSlapBack());
    playerAnim->Trigger("Slap");
}

engine::Routine SlapMiniGame::DodgeAndSlapBack() {
    _door->enemySpineMover->spine.positionWeight = 1;
    engine::Node& target = *_door->enemySpineTarget;
    // The spine target moves back against the opponent's facing and returns: facing +z at z = 5,
    // it goes to 4.8 and back. The await holds the answering slap until that is over.
    co_await target.TweenPosition(target.Position() - _door->enemyTransform->Forward() * kDodgeDistance, kDodgeSeconds)
        .WithEase(engine::Ease::InOutSine)
        .After(kDodgeDelay)
        .Yoyo();
    _door->enemyAnim->Trigger("Slap");
}

void SlapMiniGame::OnPlayerSlapped() {
    // A missed slap is played and reported as well, but floors no one.
    if (isGameActive && _isSlapPerfect) KnockDown(*_door->enemyRagdoll, _door->enemyTransform->Right());
}

void SlapMiniGame::OnEnemySlapped() {
    if (isGameActive) KnockDown(*playerRagdoll, node().Right());
}

void SlapMiniGame::KnockDown(engine::Ragdoll& victim, engine::Vec3 direction) {
    engine::PlaySound(slapSound);
    victim.Fall();
    victim.AddVelocity(engine::Bone::Head, direction * slapForce);
    // One ending serves both outcomes: the player is told to get up even after winning, and a
    // floored opponent is left lying.
    const auto getUp = [this] {
        playerRagdoll->GetUp();
        StopGame();
    };
    Delay(kSlapGetUpDelay, getUp, engine::Clock::Real);
}

void SlapMiniGame::ReleaseOpponent() {
    isGameActive = false;
    // Both checks are needed: no door is set before the first start, and an incomplete opponent,
    // which may lack the spine mover, also ends up here through StopGame.
    if (_door && _door->enemySpineMover) _door->enemySpineMover->spine.positionWeight = 0;
}

}  // namespace game
