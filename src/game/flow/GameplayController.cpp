/*
 * Takes a level from preparation to result by passing events from the player and the camera on to
 * the managers. OnStart makes the links; GetReadyToLevel then builds the level and fits player,
 * finish, ground and merged meshes to it. A door that stops the run goes from DoorEntered through
 * the camera's blend to StartDoorAction, with `_isDoorGood` carried between them. An ending goes
 * through OnLevelComplete, a short wait and FinishGameplay. `_hasResult` lets one ending through
 * for each run, so a new run has to begin with ForgetResult.
 */
#include "game/flow/GameplayController.h"

#include "engine/render/Renderer.h"
#include "game/doors/DoorBase.h"
#include "game/finish/FinishController.h"
#include "game/finish/FinishManager.h"
#include "game/finish/RuloController.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveManager.h"
#include "game/flow/Standing.h"
#include "game/level/BakeManager.h"
#include "game/level/EnviorenmentController.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/VibrationManager.h"
#include "game/ui/panels/PlayerUI.h"

namespace game {

namespace {

constexpr float kLevelRoadWidth = 5;
constexpr float kFinishRampHeight = 11.2f;
constexpr float kSecondsBeforeResult = 3;

// Read afresh on every call, so the finish figures follow the level and percent that the player
// has at that moment.
Standing StandingOf(const PlayerManager& player) {
    return {player.GetCharacterStatusIndex(), player.GetCharacterStatusPercent()};
}

// Normal and Choice doors are passed without the challenge camera. Every other type counts as
// stopping, so a newly added door type does too unless it is excluded here.
bool StopsTheRun(const DoorBase& door) {
    return door.GetDoorType() != DoorBase::DoorType::Normal && door.GetDoorType() != DoorBase::DoorType::Choice;
}

}  // namespace

// `IsActive` and the two private flags are not listed, as they are state of a run and not
// settings.
void GameplayController::Describe(engine::Fields<GameplayController>& f) {
    f("playerManager", &GameplayController::playerManager);
    f("cameraController", &GameplayController::cameraController);
    f("levelManager", &GameplayController::levelManager);
    f("finishManager", &GameplayController::finishManager);
    f("saveManeger", &GameplayController::saveManeger);
    f("bakeManager", &GameplayController::bakeManager);
    f("enviorenmentController", &GameplayController::enviorenmentController);
    f("collectibleCharacterPair", &GameplayController::collectibleCharacterPair);
    f("finishDistances", &GameplayController::finishDistances);
}

void GameplayController::OnStart() {
    PlayerManager& player = *playerManager;
    player.LevelCompleted.Subscribe(this, &GameplayController::OnLevelComplete);
    player.StagesCompleted.Subscribe(this, &GameplayController::OnStagesCompleted);
    player.OnEnterDoor.Subscribe(this, &GameplayController::DoorEntered);
    player.OnExitDoor.Subscribe(this, &GameplayController::DoorExited);
    player.MiniGameCompleted.Subscribe(this, &GameplayController::OnMiniGameCompleted);
    player.RuloEntered.Subscribe(this, &GameplayController::OnRuloEntered);
    player.EnteredChoiceDoor.Subscribe(this, &GameplayController::OnChangedCharacterType);
    player.playerAnimationController->FinishAnimStarted.Subscribe(this, &GameplayController::OnFinishAnimStarted);
    cameraController->OnBlendFinished.Subscribe(this, &GameplayController::StartDoorAction);
    // Done once here and not again for each level; unlike BakeMeshs, it does not look at
    // `useBake`.
    bakeManager->BakeFinishParts(finishManager->GetFinishPartRenderers());
    // The listener is the GameManager itself. The link has to exist before the store's own
    // OnStart, which raises the event at once if no name is saved.
    saveManeger->OnNeedNickName.Subscribe(GameManager::Instance.Get(), &GameManager::GetNicknameFromPlayer);
}

void GameplayController::InitFinish() { finishManager->InitFinish(finishDistances); }

// The level has to be prepared before the lines that read its multiplier pars, roads and
// renderers, or they would be working from the previous level.
void GameplayController::GetReadyToLevel(bool goNextLevel) {
    // Comes first so that a wait left over from the last run cannot finish the new one.
    ForgetResult();
    cameraController->LevelStart();
    levelManager->PrepareNewLevel(goNextLevel);
    playerManager->SetThresholdOnLevelStart(levelManager->MultiplierPars());
    playerManager->playerInputController->InitPlayer(levelManager->GetLevelRoads());
    playerManager->playerInputController->UpdateBorderLimits(kLevelRoadWidth);
    playerManager->ResetPlayer();
    playerManager->SetAdDroneState(true);
    finishManager->RefleshFinish();
    UpdateEnvironmentBorders();
    BakeMeshs();
}

// The order matters: UpdateLevelBorder puts the ground back at its default height, so a height set
// before it would be lost.
void GameplayController::UpdateEnvironmentBorders() {
    EnviorenmentController::Grounds levelGrounds;
    levelManager->GetLevelMeshRenderers(levelGrounds);
    enviorenmentController->UpdateLevelBorder(levelGrounds);
    enviorenmentController->UpdateLevelHeight(levelManager->GetLevelHeight());
}

// Also called in the middle of a run, when the opened pickup group changes. With `useBake` off, no
// pickups are merged.
void GameplayController::BakeMeshs() {
    if (!bakeManager->useBake) return;
    BakeManager::Pieces levelCollectables;
    levelManager->GetLevelCollectableRenderers(levelCollectables);
    bakeManager->BakeCollectables(levelCollectables);
}

void GameplayController::StartGameplay() {
    IsActive = true;
    playerManager->StartedGameplay();
}

// Counts the level and moves on, where RetryGameplay prepares the same one again. Neither calls
// StartedGameplay on the player; that is left to StartGameplay.
void GameplayController::ContinueGameplay() {
    IsActive = true;
    levelManager->UpdateTotalLevelCount();
    GetReadyToLevel(true);
}

void GameplayController::RetryGameplay() {
    IsActive = true;
    GetReadyToLevel(false);
}

// Without an active checkpoint this becomes an ordinary retry through the GameManager. Otherwise
// the level is not prepared again: the player is reset first and then restarted on the roads
// already in place.
void GameplayController::RestartOnCheckPoint() {
    if (!playerManager->IsCheckpointActive()) return GameManager::Instance->RetryGameplay(false);

    ForgetResult();
    IsActive = true;
    GameManager::Instance->ChangeCurrentGameState(GameState::Gameplay);
    cameraController->LevelStart();
    playerManager->ResetPlayer();
    playerManager->SetAdDroneState(true);
    playerManager->playerUI->OpenPlayerUI();
    playerManager->RestartOnCheckPoint(levelManager->GetLevelRoads());
}

void GameplayController::DoorEntered(DoorBase& door) {
    if (!StopsTheRun(door)) return;
    // Kept for StartDoorAction, which gets no door from the camera's event. A value of exactly 0
    // counts as not good.
    _isDoorGood = door.value > 0;
    cameraController->ChallengeDoorCamera(true, &door);
}

void GameplayController::StartDoorAction() {
    // A blend may also end after the level has been decided; the door's action must not start
    // then.
    if (_hasResult) return;
    GameManager::Instance->CameraTurnFrontOfPlayer(_isDoorGood);
    playerManager->StartDoorAction();
}

// Mini game doors are skipped because OnMiniGameCompleted brings the camera back and resumes the
// run for them. Doing it here too would resume the run on leaving the door, whether or not the
// game was over.
void GameplayController::DoorExited(DoorBase& door) {
    if (!StopsTheRun(door) || door.GetDoorType() == DoorBase::DoorType::MiniGame) return;
    GameManager::Instance->ContinueToGameplay();
    cameraController->ChallengeDoorCamera(false, &door);
}

void GameplayController::OnMiniGameCompleted(bool /*isSuccess*/) {
    cameraController->ChallengeDoorCamera(false, nullptr);
    GameManager::Instance->ContinueToGameplay();
}

// A type without an entry in `collectibleCharacterPair` leaves the opened pickup group as it is,
// but the challenge doors and the props still follow the new type.
void GameplayController::OnChangedCharacterType(CharacterType characterType) {
    OnChooseDoorEntered();
    if (const auto* group = collectibleCharacterPair.TryGetValue(characterType)) OnChangeCollectibleType(*group);
    levelManager->UpdateChallengeDoors(characterType);
    enviorenmentController->ChangePropTypes(characterType);
}

void GameplayController::OnChangeCollectibleType(CollectItemGroup::GroupType openedGroup) {
    levelManager->ChangeOpenedGroup(openedGroup);
    // The merged mesh holds the pieces listed at the last bake, so a change of group needs a new
    // one.
    BakeMeshs();
}

// Saving the name lets SaveManager find it at the next start instead of asking again.
void GameplayController::GotNickname(const std::string& nickname) {
    playerManager->GotNickname(nickname);
    saveManeger->SetNickname(nickname);
}

float GameplayController::GetRampMoveDistance() const { return StandingOf(*playerManager).RampMoveDistance(); }

float GameplayController::GetMinFlyDistance() const { return Standing::kMinFlyDistance; }

float GameplayController::GetMaxFlyDistance() const {
    float stripLength = 0;
    // The bands are added up on each call, so a changed `finishDistances` counts at once; with no
    // bands the strip length is 0.
    for (const FinishPartData& band : finishDistances) stripLength += band.length;
    return StandingOf(*playerManager).MaxFlyDistance(stripLength);
}

float GameplayController::GetBaloonRatio() const { return StandingOf(*playerManager).BaloonRatio(); }

// Not a plain getter: at index 0 it stops control, plays the failure and reports the lost level
// before returning 0. Call it only when the wheel is really entered. From index 1 up it has no
// side effects and gives at least 0.1.
float GameplayController::GetRuloRatio() {
    const Standing standing = StandingOf(*playerManager);
    if (standing.index > 0) return standing.RuloRatio();
    playerManager->playerInputController->StopControl();
    playerManager->playerAnimationController->Failed();
    OnLevelComplete(false, false, playerManager->GetCurrentGold());
    return 0;
}

void GameplayController::OnStagesCompleted() {
    FinishController& finish = *playerManager->finishWayController;
    finish.SetRampDistance(GetRampMoveDistance());
    finish.SetPlayerMovePercent(GetMinFlyDistance(), GetMaxFlyDistance(), GetBaloonRatio());
    cameraController->OnFinishEntered();
}

// At index 0, GetRuloRatio reports the loss in the middle of this call, and the scale passed on is
// 0.
void GameplayController::OnRuloEntered(engine::Node& player) {
    GameManager::Instance->OnRuloMoveStarted(player, finishManager->rulo->node());
    finishManager->rulo->SetRuloScale(GetRuloRatio());
}

void GameplayController::OnFinishAnimStarted() {
    GameManager::Instance->OnFinishMoveStarted(playerManager->node(), kFinishRampHeight);
}

void GameplayController::OnLevelComplete(bool isSuccess, bool isNeedHug, float /*goldCount*/) {
    // `std::exchange` returns the old flag while setting it, so the first report wins. A later one
    // neither starts a second wait nor changes success into failure. The gold passed in is not
    // used; GetGoldCount works out the reward.
    if (std::exchange(_hasResult, true)) return;
    Run(WaitForFinishUI(isSuccess));
    cameraController->OnLevelFinished(isSuccess, isNeedHug);
}

// Leaves three seconds for the ending to be seen. `IsActive` stays true until they are over, and
// ForgetResult can still cancel the wait.
engine::Routine GameplayController::WaitForFinishUI(bool isSuccess) {
    co_await engine::Seconds(kSecondsBeforeResult);
    FinishGameplay(isSuccess);
}

void GameplayController::FinishGameplay(bool success) {
    IsActive = false;
    VibrationManager::instance->StartHaptic(success ? engine::Haptic::Success : engine::Haptic::Failure);
    GameManager::Instance->GameplayController_OnGameplayFinished(success);
    playerManager->StoppedGameplay();
}

// Both steps are needed. Clearing the flag alone would leave the old wait running, and it would
// call FinishGameplay during the next run; stopping the wait alone would make the next run's
// ending be ignored.
void GameplayController::ForgetResult() {
    StopRoutines();
    _hasResult = false;
}

// The multiplier is looked up for the player's node at the time of the call, so ask once the
// player has come to rest at the finish.
float GameplayController::GetGoldCount() const {
    return LevelReward(finishManager->GetMultiplier(playerManager->node()), playerManager->currentLevelGold);
}

void GameplayController::SetGoldOnFinish(int goldenCount) {
    playerManager->SetGoldCount(static_cast<float>(goldenCount));
}

}  // namespace game
