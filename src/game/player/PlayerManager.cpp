/*
 * Connects the player's components: it listens to contacts, walks, scenes and minigames, calls the
 * component that has to react, and raises events for the rest of the game. A door with a scene is
 * kept in _currentDoorEntered while the player walks to its spot; StartDoorAction then plays it,
 * and its value is paid when the scene is over. Live changes go through OnGetCollectible, which
 * also counts the combo. The first outcome sets _levelEnded, which makes late results do nothing
 * until ResetPlayer clears it.
 */
#include "game/player/PlayerManager.h"

#include <algorithm>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/core/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "game/doors/ChallengeDoor.h"
#include "game/doors/ChoiceDoor.h"
#include "game/doors/EffectDoor.h"
#include "game/finish/FinishController.h"
#include "game/finish/FinishDoor.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/RuloController.h"
#include "game/finish/YatchPointer.h"
#include "game/flow/ABController.h"
#include "game/flow/GameManager.h"
#include "game/level/CheckPoint.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/SlapMiniGameDoor.h"
#include "game/player/CollectItem.h"
#include "game/player/Follower.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTracker.h"
#include "game/player/PropController.h"
#include "game/player/VisualController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectController.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/VibrationManager.h"
#include "game/sections/MultipleWay.h"
#include "game/sections/MultipleWayController.h"
#include "game/sections/SkateController.h"
#include "game/sections/Stair.h"
#include "game/sections/StairController.h"
#include "game/ui/panels/PlayerUI.h"

namespace game {
namespace {

constexpr std::string_view kGoldCountPrefsKey = "GoldCount";
constexpr float kDefaultDoorSceneSeconds = 3;
constexpr float kDoorValueDelay = 0.5f;  // from the end of a door's scene to its live change
constexpr float kHumanoidSlowSeconds = 1;
constexpr float kLargestStairOffset = 0.4f;

// The combo value defaults to 0, the plain form of a sound.
void PlayHubSound(AudioManager::AudioType type, int combo = 0) { AudioManager::Instance->RequestAudio(type, combo); }

}  // namespace

void PlayerManager::Describe(engine::Fields<PlayerManager>& f) {
    f("visualController", &PlayerManager::visualController);
    f("playerAnimationController", &PlayerManager::playerAnimationController);
    f("playerCollisionDetector", &PlayerManager::playerCollisionDetector);
    f("playerInputController", &PlayerManager::playerInputController);
    f("miniGameController", &PlayerManager::miniGameController);
    f("particleController", &PlayerManager::particleController);
    f("effectController", &PlayerManager::effectController);
    f("stairController", &PlayerManager::stairController);
    f("multipleWayController", &PlayerManager::multipleWayController);
    f("finishWayController", &PlayerManager::finishWayController);
    f("propController", &PlayerManager::propController);
    f("playerUI", &PlayerManager::playerUI);
    f("skateController", &PlayerManager::skateController);
    f("adDroneTracker", &PlayerManager::adDroneTracker);
    f("doorWaitingTimeCustomize", &PlayerManager::doorWaitingTimeCustomize);
    f("effectDoorWaitingTime", &PlayerManager::effectDoorWaitingTime);
    f("challengeDoorWaitingTime", &PlayerManager::challengeDoorWaitingTime);
}

void PlayerManager::OnStart() {
    ListenToDetector();
    playerInputController->LevelCompleted.Subscribe(this, &PlayerManager::OnLevelCompleted);
    visualController->OnCharacterChanged.Subscribe(this, &PlayerManager::CharacterChanged);
    visualController->OnPlayerReachedMinFailLive.Subscribe(this, &PlayerManager::PlayerFailed);
    miniGameController->MiniGameCompleted.Subscribe(this, &PlayerManager::OnMiniGameCompleted);
    // Read once, at the start, so a later change of the setting does not reach this player.
    comboTimeBetween = ABController::instance->defaultComboTime;
}

void PlayerManager::ListenToDetector() {
    PlayerCollisionDetector& detector = *playerCollisionDetector;
    detector.OnGetCollectible.Subscribe(this, &PlayerManager::GetCollectable);
    detector.OnGetGold.Subscribe(this, &PlayerManager::GetTiktokGold);
    detector.OnEnterDoor.Subscribe(this, &PlayerManager::EnteredDoor);
    detector.OnGetFriend.Subscribe(this, &PlayerManager::AddFollower);
    detector.StairEntered.Subscribe(this, &PlayerManager::OnStairEntered);
    detector.FinishRampEntered.Subscribe(this, &PlayerManager::OnFinishRampEntered);
    detector.MultipleWayEntered.Subscribe(this, &PlayerManager::OnMultipleWayEntered);
    detector.OnPitObjectCollected.Subscribe(this, &PlayerManager::OnCollectContinues);
    detector.FinishDoorEntered.Subscribe(this, &PlayerManager::OnFinishDoorEntered);
    detector.PreDoorEntered.Subscribe(this, &PlayerManager::PreDoorEntered);
    detector.YatchPointerEntered.Subscribe(this, &PlayerManager::OnYatchPointerEntered);
    detector.RuloControllerEntered.Subscribe(this, &PlayerManager::OnRuloControlEntered);
    detector.RuloStageEntered.Subscribe(this, &PlayerManager::OnRuloStageEntered);
    detector.SkateEntered.Subscribe(this, [this](Stage& stage) { skateController->OnEnterSkateWay(stage); });
    detector.CheckPointEntered.Subscribe(this, &PlayerManager::OnCheckPointEntered);
}

void PlayerManager::OnPhysicsStep() {
    // The combo ends when comboTimeBetween has passed since the last good pickup, and the next one
    // counts once again.
    if (!_isComboAble || engine::Time().now - timeTweenToCombo < comboTimeBetween) return;
    _isComboAble = false;
    currentgoodComboMultiplier = 1;
}

// Not in the physics step, of which a frame may have none or several.
void PlayerManager::OnUpdate() {
    if (!engine::Input().DeveloperKeyPressed(engine::Key::Space)) return;
    GameManager::Instance->FullyFinishGameplay();
    playerInputController->StopControl();
}

// Stops the tweens of the whole game, not just those of this player.
void PlayerManager::OnDestroy() { engine::KillAllTweens(); }

// The level

void PlayerManager::SetThresholdOnLevelStart(std::span<const float> thresholdMultiplier) {
    visualController->SetThresholdMultiplier(thresholdMultiplier);
}

void PlayerManager::ResetPlayer() {
    // Routines stop before _levelEnded is cleared. A live change still waiting from the last run
    // would otherwise pass that check and count in the new one.
    StopRoutines();
    _levelEnded = false;
    _isComboAble = false;
    currentgoodComboMultiplier = 1;
    skateController->ResetControl();
    stairController->ResetControl();
    multipleWayController->ResetControl();
    miniGameController->ResetControl();
    effectController->ResetControl();
    finishWayController->ResetControl();
    // Comes after the sections, so plain road control at full speed is what remains whatever they
    // did.
    playerInputController->ResetControl();

    playerCollisionDetector->ColliderEnabled = true;
    playerUI->ResetUI();
    playerInputController->ResetPosition();
    for (const auto& follower : followerList) {
        // A follower may be gone by now, so the reference is tested before the call.
        if (follower) follower->ResetControl();
    }
    followerList.clear();
    visualController->ResetVisualController();
    propController->ResetControl();
    // Comes after the visual reset, because the status index it passes is read from the visual
    // controller.
    playerAnimationController->ResetAnimationController(GetCharacterStatusIndex());
    if (finishDoor) finishDoor->CloseDoor();
    // Forgotten here, as PreDoorEntered takes a remembered finish door to mean that the player has
    // reached the finish.
    finishDoor = nullptr;
}

void PlayerManager::StartedGameplay() {
    currentLevelGold = 0;
    // A checkpoint belongs to one run; without this a restart could lead to one from an earlier
    // run.
    lastCheckPoint = nullptr;
    playerInputController->isOnPlayerControl = true;
    playerInputController->isMoving = true;
    playerAnimationController->StartWalk();
    playerUI->GameplayStart();
}

void PlayerManager::StoppedGameplay() { playerInputController->StopControl(); }

void PlayerManager::PlayerFailed() {
    // A run that is already won or lost cannot fail again.
    if (_levelEnded) return;
    // Ends contacts before anything else is stopped.
    playerCollisionDetector->ColliderEnabled = false;
    playerInputController->StopControl();
    // A late live change can end the run on the way into a scene, which must not hand it back.
    playerInputController->CancelWalk();
    finishWayController->ResetControl();
    miniGameController->ResetControl();
    effectController->ResetControl();
    // A scene left running would call ContinueGameplayAfterDoor and set the failed player walking
    // again.
    _doorScene.Stop();
    OnLevelCompleted(false, false);
}

void PlayerManager::OnLevelCompleted(bool isSuccess, bool isNeedFinalHug) {
    // The first outcome wins: exchange returns the old flag and sets it in one step, so a second
    // call leaves here.
    if (std::exchange(_levelEnded, true)) return;
    playerAnimationController->OnEndGame(isSuccess, isNeedFinalHug);
    // Passes the stored gold total and not just what this level brought.
    LevelCompleted(isSuccess, isNeedFinalHug, GoldCount());
    playerUI->ClosePlayerUI();
}

void PlayerManager::SetAdDroneState(bool state) { adDroneTracker->node().SetActive(state); }

void PlayerManager::OnCheckPointEntered(CheckPoint& checkPoint) {
    // Takes the steering away but leaves isMoving true, which RewardResult relies on.
    playerInputController->StopControl();
    // The advert may outlast the player, so the callback holds a reference and tests it before
    // use.
    const auto resume = [self = engine::Ref(this)] {
        if (self) self->RewardResult();
    };
    marketing::MarketingSDK::Ads().ShowInterstitial(resume, "checkpoint_entered", "gameplay");
    lastCheckPoint = checkPoint;
    checkPoint.OpenFlags();
}

// Takes the run up again after the advert. StopControl leaves isMoving set, while a reset or a
// completed finish clears it, so the flag tells a waiting run from one that is over.
void PlayerManager::RewardResult() {
    // Not for a run that ended, or was replaced, while the advert showed.
    if (_levelEnded || !playerInputController->isMoving) return;
    playerAnimationController->StartWalk();
    playerInputController->ContinueControl();
}

void PlayerManager::RestartOnCheckPoint(std::vector<engine::Ref<engine::Spline>> levelComputers) {
    playerAnimationController->RebindAnim();
    playerAnimationController->StartWalk();
    // Needs a checkpoint reached since StartedGameplay, which sets the reference to null.
    playerInputController->RestartOnCheckPoint(std::move(levelComputers), *lastCheckPoint);
}

// The live count

float PlayerManager::GetCharacterStatusPercent() const { return visualController->GetCurrentPercent(); }
int PlayerManager::GetCharacterStatusIndex() const { return visualController->GetCurrentGirlIndex(); }
float PlayerManager::GetThresholdDiffer() const { return visualController->GetCurrentThresholdDifference(); }
float PlayerManager::GetCurrentLiveCountDiffer() const { return visualController->GetCurrentLiveCountDiffer(); }
void PlayerManager::UpdateCharacterSet() { visualController->OpenCharacterSet(); }

void PlayerManager::CharacterChanged(bool isUpgrade) {
    // In the air the particles and the turn are left out, but the new move type and the sound
    // still follow.
    if (!stairController->IsOnAir()) {
        particleController->PlayTurnParticle(isUpgrade);
        playerAnimationController->Turn(isUpgrade);
    }
    playerAnimationController->SetMoveType(GetCharacterStatusIndex());
    PlayHubSound(AudioManager::AudioType::CharacterChanged);
}

float PlayerManager::ComboValue(float defaultValue) {
    // A bad or zero value ends the combo and passes through unchanged.
    if (defaultValue <= 0) {
        currentgoodComboMultiplier = 1;
        return defaultValue;
    }
    // Each good value starts the waiting time again, which OnPhysicsStep measures.
    timeTweenToCombo = engine::Time().now;
    _isComboAble = true;
    // Multiplies first and raises the multiplier afterwards: three pickups of 10 in quick
    // succession give 10, 20 and 30.
    return static_cast<float>(currentgoodComboMultiplier++) * defaultValue;
}

engine::Routine PlayerManager::OnGetCollectible(float value, float delay, bool isNeedLiveChange) {
    co_await engine::Seconds(delay);
    // Tested after the wait, since the run may have ended in the meantime.
    if (_levelEnded) co_return;
    if (value > 0) {
        // Read before ComboValue raises the multiplier, so the first pickup sounds plain and the
        // second is the first with the combo sound.
        PlayHubSound(AudioManager::AudioType::ItemCollectGood, currentgoodComboMultiplier > 1 ? 1 : 0);
    } else {
        PlayHubSound(AudioManager::AudioType::ItemCollectBad);
    }
    const float comboValue = ComboValue(value);
    // The combo is counted even when useCombo is off; the live count then changes by the plain
    // value.
    const bool changed = visualController->GotItem(ABController::instance->useCombo ? comboValue : value);
    // Follows GotItem, so that the prop gets the status and percent after the change.
    propController->OnProgressPercentChanged(GetCharacterStatusIndex(), GetCharacterStatusPercent());
    OnLiveCollected(comboValue);
    // With isNeedLiveChange false, the game manager is told only when GotItem reports a change.
    if (isNeedLiveChange || changed) GameManager::Instance->GetLiveCurrency(visualController->_currentLiveCount);
}

// Pickups

void PlayerManager::GetCollectable(CollectItem& item) {
    if (item.openedGroupType == CollectItemGroup::GroupType::Humanoid) {
        PlayHubSound(AudioManager::AudioType::HitEnemy);
        // An OutItem counts as the enemy here; other humanoids get the friendly reaction.
        playerAnimationController->OnHitHumanoid(item.itemType == CollectItem::ItemType::OutItem);
        playerInputController->SpeedDown();
        // Measured in real time, so a slowed or paused game clock does not stretch the second.
        Delay(
            kHumanoidSlowSeconds, [this] { playerInputController->SpeedUp(); }, engine::Clock::Real);
    }
    Run(OnGetCollectible(item.value, 0, true));
}

void PlayerManager::OnCollectContinues(float value) {
    // Starts from 1, so a pit's value is not multiplied by a combo from earlier pickups.
    currentgoodComboMultiplier = 1;
    VibrationManager::instance->StartHaptic(value >= 0 ? engine::Haptic::MediumImpact : engine::Haptic::Warning);
    Run(OnGetCollectible(value, 0, true));
}

// The total lives in the preferences, so it outlasts the level and the session. currentLevelGold
// starts from 0 with each run.
float PlayerManager::GoldCount() const { return engine::Prefs().GetFloat(kGoldCountPrefsKey); }
void PlayerManager::SetGoldCount(float gold) { engine::Prefs().SetFloat(kGoldCountPrefsKey, gold); }

void PlayerManager::GetTiktokGold(CollectItem& item, engine::Vec3 worldPos, int particleCount) {
    // In the air at the finish a piece adds nothing to the total, but the game manager is still
    // told and the sound still plays.
    const int gold = finishWayController->IsOnAir() ? 0 : engine::ToInt(item.value);
    SetGoldCount(GoldCount() + static_cast<float>(gold));
    AddGameplayCurrentGoldCount(gold);
    GameManager::Instance->GetTiktokCurrency(gold, worldPos, particleCount);
    PlayHubSound(AudioManager::AudioType::GoldCollect);
}

// Doors

void PlayerManager::EnteredDoor(DoorBase& door) {
    // Kept for the steps that follow later without a door of their own: StartDoorAction, the scene
    // and the end of a minigame.
    _currentDoorEntered = door;
    if (const auto* choice = dynamic_cast<ChoiceDoor*>(&door)) {
        ChooseCharacter(choice->characterID);
    } else if (door.GetDoorType() == DoorBase::DoorType::Normal) {
        // A normal door has no scene and pays at once, without the combo built up before it.
        currentgoodComboMultiplier = 1;
        Run(OnGetCollectible(door.value, 0, true));
        PlayHubSound(door.value > 0 ? AudioManager::AudioType::ItemCollectGood
                                    : AudioManager::AudioType::ItemCollectBad);
    } else {
        // The remaining types have a scene. The player is sent to its spot here, and the value is
        // paid afterwards.
        playerAnimationController->StopUpLayer();
        if (door.GetDoorType() == DoorBase::DoorType::Effect) particleController->PlayTurnParticle(door.value > 0);
        SetDestinations(door);
    }
}

void PlayerManager::ChooseCharacter(CharacterType character) {
    EnteredChoiceDoor(character);
    visualController->ChangeCharacterSet(character);
    playerAnimationController->ChangingCharacterTurn();
    particleController->turnSuccessParticle->Play();
    PlayHubSound(AudioManager::AudioType::CharacterChanged);  // every gate answers with a sound
    VibrationManager::instance->StartHaptic(engine::Haptic::Selection);
    playerUI->OpenProgressBar();
    // Set before PropFollowerSet, so the prop controller already holds the new character during
    // that call.
    propController->CurrentCharacter = character;
    propController->PropFollowerSet(character);
}

void PlayerManager::SetDestinations(DoorBase& door) {
    // The door's class tells which spots it has. A door of none of these classes starts no walk,
    // but the UI still closes and the event is still raised.
    if (const auto* effect = dynamic_cast<EffectDoor*>(&door)) {
        WalkToDoor(*effect->playerSpot, nullptr);
    } else if (const auto* challenge = dynamic_cast<ChallengeDoor*>(&door)) {
        WalkToDoor(*challenge->playerSpot, challenge->friendSpot.Get());
    } else if (const auto* slap = dynamic_cast<SlapMiniGameDoor*>(&door)) {
        WalkToDoor(*slap->playerSpot, slap->enemySpot.Get());
    } else if (const auto* game = dynamic_cast<MiniGameDoorBase*>(&door)) {
        WalkToDoor(*game->playerSpot, nullptr);
    }
    // Stays closed during the scene; ContinueGameplayAfterDoor or OnMiniGameCompleted opens it
    // again.
    playerUI->ClosePlayerUI();
    SetAdDroneState(false);
    OnEnterDoor(door);
}

void PlayerManager::WalkToDoor(engine::Node& playerSpot, engine::Node* friendSpot) {
    propController->OnDoorActionStart();
    const float seconds = playerInputController->MoveDoorSpot(playerSpot);
    if (!friendSpot) return;
    // Followers get the player's own walking time, whatever their distance, so both can arrive
    // together.
    for (const auto& follower : followerList) follower->MoveToSpot(*friendSpot, seconds);
}

void PlayerManager::StartDoorAction() {
    // The run may have ended on the way to the spot, and a walk can also end where no door was
    // entered.
    if (_levelEnded || !_currentDoorEntered) return;
    DoorBase& door = *_currentDoorEntered;
    if (const auto* effect = dynamic_cast<EffectDoor*>(&door)) {
        playerAnimationController->AnimationStartBase(door);
        effectController->StartEffect(*effect);
        // Kept in a field so that PlayerFailed can stop this one routine.
        _doorScene = Run(PlayDoorScene(effectDoorWaitingTime));
    } else if (const auto* challenge = dynamic_cast<ChallengeDoor*>(&door)) {
        playerAnimationController->AnimationStartBase(door);
        // Followers get the same challenge type as the player's animation, so they take part in
        // the same dance.
        for (const auto& follower : followerList) follower->OnStartChallenge(challenge->challengeType);
        if (doorWaitingTimeCustomize) particleController->PlayTurnParticle(door.value > 0);
        _doorScene = Run(PlayDoorScene(challengeDoorWaitingTime));
    } else if (door.GetDoorType() == DoorBase::DoorType::MiniGame) {
        playerInputController->StopControl();
        // StopWalk also puts away props still in hand.
        playerAnimationController->StopWalk();
        miniGameController->StartMiniGame(door);
    }
}

engine::Routine PlayerManager::PlayDoorScene(float customSeconds) {
    if (doorWaitingTimeCustomize) GameManager::Instance->ChangeLiveWhileDoor(_currentDoorEntered->value, customSeconds);
    // The custom time counts only when doorWaitingTimeCustomize is set; otherwise the scene lasts
    // 3 seconds, whichever time was passed in.
    co_await engine::Seconds(doorWaitingTimeCustomize ? customSeconds : kDefaultDoorSceneSeconds);
    ContinueGameplayAfterDoor();
    // The effect stops after the player is walking again. The door is still the one entered, as
    // its value is yet to be paid.
    if (_currentDoorEntered->GetDoorType() == DoorBase::DoorType::Effect) effectController->StopEffect();
}

void PlayerManager::ContinueGameplayAfterDoor() {
    // Followers stay for one scene: they are released here, and the empty list lets the next
    // friend join.
    DropFollowers();
    SetAdDroneState(true);
    playerAnimationController->ContinueWalk();
    // Returns the steering without projecting onto the road again, since the walk to the spot kept
    // the road position up to date.
    playerInputController->ContinueFollow();
    playerUI->OpenPlayerUI();
    OnExitDoor(*_currentDoorEntered);
    // Reset before the door's value is paid, so that a combo from before the scene does not
    // multiply it.
    currentgoodComboMultiplier = 1;
    propController->OnExitDoor();
    // Paid half a second after the walk resumes. OnGetCollectible checks _levelEnded again after
    // that wait.
    Run(OnGetCollectible(_currentDoorEntered->value, kDoorValueDelay, false));
}

void PlayerManager::OnMiniGameCompleted(bool isSuccess) {
    DoorBase& door = *_currentDoorEntered;
    // A restart at a checkpoint brings the player to a door already played, which is then passed without pay.
    auto* game = dynamic_cast<MiniGameDoorBase*>(&door);
    // The first completion pays and marks the door as played, whether it was won or lost. Doors
    // that are not a MiniGameDoorBase have no such mark and pay each time.
    const bool pays = !game || !std::exchange(game->isPlayed, true);
    // A full return to the road: the player's place is projected again, as StartDoorAction had
    // stopped control for the game.
    playerInputController->ContinueControl();
    playerAnimationController->StartWalk();
    MiniGameCompleted(isSuccess);
    OnExitMiniGame(door);
    playerUI->OpenPlayerUI();
    currentgoodComboMultiplier = 1;
    propController->OnExitDoor();
    // A lost game costs what a won one brings: a door worth 20 gives 20 or takes 20.
    if (pays) Run(OnGetCollectible(isSuccess ? door.value : -door.value, kDoorValueDelay, true));
    DropFollowers();
    SetAdDroneState(true);
}

void PlayerManager::AddFollower(Follower& follower) {
    // One follower at a time; further friends are ignored until the first is dropped.
    if (!followerList.empty()) return;
    followerList.emplace_back(follower);
    follower.FollowEnable(node());
}

void PlayerManager::DropFollowers() {
    // Each follower is told before the list lets go of it.
    for (const auto& follower : followerList) follower->ActionFinished();
    followerList.clear();
}

// Sections and the finish

void PlayerManager::OnStairEntered(Stair& stair) {
    const engine::Vec3 right = playerInputController->GetRoadSample().right;
    // The height is left out, so only the distance to the side of the start spot counts.
    const float beside = glm::dot(engine::Flat(node().Position() - stair.GetStartSpot().Position()), right);
    // A player 0.7 to the right starts the stair at 0.4, and one 0.2 to the left stays at -0.2.
    const float offset = std::clamp(beside, -kLargestStairOffset, kLargestStairOffset);
    stair.MoveStartSpot(right * offset);
    stairController->OnEnterStair(stair, offset);
    // Comes after MoveStartSpot, because the walk is worked out from where the spot lies at this
    // call.
    playerInputController->MoveDoorSpot(stair.GetStartSpot());
}

void PlayerManager::OnFinishDoorEntered(FinishDoor& door) {
    // Remembered so that PreDoorEntered can tell the finish from other doors.
    finishDoor = door;
    // At the lowest status the door stays shut, and PreDoorEntered then fails the player.
    if (GetCharacterStatusIndex() > 0) door.OpenDoor();
    SetAdDroneState(false);
}

void PlayerManager::PreDoorEntered() {
    propController->OnEnteredDoor(static_cast<bool>(finishDoor));
    // The tag is also used ahead of other doors; without a finish door only the prop reacts.
    if (!finishDoor) return;
    playerAnimationController->StopUpLayer();
    if (GetCharacterStatusIndex() == 0) PlayerFailed();
}

void PlayerManager::OnMultipleWayEntered(MultipleWay& way) { multipleWayController->OnEnterMultipleWay(way); }

void PlayerManager::OnYatchPointerEntered(YatchPointer& pointer) { finishWayController->SetYatchPointer(pointer); }

void PlayerManager::OnFinishRampEntered(FinishRamp& ramp) {
    // Raised on reaching the ramp, before the finish controller takes over.
    StagesCompleted();
    finishWayController->OnEnterMultipleWay(ramp);
}

void PlayerManager::OnRuloStageEntered() {
    RuloEntered(node());
    playerUI->ClosePlayerUI();
    playerAnimationController->StopUpLayer();
    propController->OnEnteredDoor(false);
}

void PlayerManager::OnRuloControlEntered(RuloController& rulo) {
    // Lets go of the previous wheel first. Entering the same one twice would otherwise subscribe
    // twice, and an old one could still end the level.
    if (connectedRulo) connectedRulo->RuloCompleted.Unsubscribe(this);
    // Gets the player's controller before the walk to its spot begins.
    rulo.InitRulo(*playerInputController);
    playerInputController->MoveDoorSpot(*rulo.playerWalkSpot);
    // The wheel's result ends the level through the same method as a finished road, so the first
    // outcome still wins.
    rulo.RuloCompleted.Subscribe(this, &PlayerManager::OnLevelCompleted);
    connectedRulo = rulo;
}

}  // namespace game
