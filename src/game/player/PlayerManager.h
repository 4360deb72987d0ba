/*
 * Gathers the player's controllers in one component and declares the handlers for doors, stairs,
 * checkpoints, ramps and other things the player meets. The handlers are private and most take the
 * object that was met, while results go out through public events, so a listener needs no tie to
 * the single sections. Gold is read in two ways: through GoldCount, and as currentLevelGold, a
 * running total that coins are added to. The level's end and the last checkpoint are kept as state
 * that other code can query through small getters.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"

namespace engine {
class Spline;
}

namespace game {

// Declarations are enough here because these types appear only behind Ref, references and event
// signatures; a source file that calls into one of them must include its header.
class CheckPoint;
class CollectItem;
class DoorBase;
class EffectController;
class FinishController;
class FinishDoor;
class FinishRamp;
class Follower;
class MiniGameController;
class MultipleWay;
class MultipleWayController;
class ParticleController;
class PlayerAnimationController;
class PlayerCollisionDetector;
class PlayerController;
class PlayerTracker;
class PlayerUI;
class PropController;
class RuloController;
class SkateController;
class Stair;
class StairController;
class VisualController;
class YatchPointer;

/// The player's hub: turns each thing the player runs into into the game's reaction, and tells the level flow.
class PlayerManager : public engine::Component {
public:
    engine::Ref<VisualController> visualController;
    engine::Ref<PlayerAnimationController> playerAnimationController;
    engine::Ref<PlayerCollisionDetector> playerCollisionDetector;
    engine::Ref<PlayerController> playerInputController;
    engine::Ref<MiniGameController> miniGameController;
    engine::Ref<ParticleController> particleController;
    engine::Ref<EffectController> effectController;
    engine::Ref<StairController> stairController;
    engine::Ref<MultipleWayController> multipleWayController;
    engine::Ref<FinishController> finishWayController;
    engine::Ref<PropController> propController;
    engine::Ref<PlayerUI> playerUI;
    engine::Ref<SkateController> skateController;
    engine::Ref<PlayerTracker> adDroneTracker;
    bool doorWaitingTimeCustomize = false;  // door scenes last the two times below, and the HUD counts along
    float effectDoorWaitingTime = 0;
    float challengeDoorWaitingTime = 0;

    float comboTimeBetween = 0;
    // A double keeps short gaps measurable as game time grows: near 10,000 seconds a float moves
    // in steps of about a thousandth of a second.
    double timeTweenToCombo = 0;  // game time of the last combo step
    int currentgoodComboMultiplier = 1;
    // Whole coins add up exactly in a float up to 16,777,216; past that, adding 1 can leave the
    // total unchanged.
    float currentLevelGold = 0;
    engine::Ref<RuloController> connectedRulo;
    engine::Ref<FinishDoor> finishDoor;
    // IsCheckpointActive looks at this reference alone, so setting it makes a checkpoint count as
    // active and emptying it ends that.
    engine::Ref<CheckPoint> lastCheckPoint;
    std::vector<engine::Ref<Follower>> followerList;  // at most one

    /// Once a level: whether it was won, whether the final hug is due, and the stored gold.
    engine::Event<bool, bool, float> LevelCompleted;
    engine::Event<> StagesCompleted;
    engine::Event<bool> MiniGameCompleted;
    engine::Event<DoorBase&> OnEnterDoor;
    engine::Event<DoorBase&> OnExitDoor;
    engine::Event<DoorBase&> OnExitMiniGame;
    engine::Event<float> OnLiveCollected;
    engine::Event<const std::string&> OnGetNickname;
    engine::Event<engine::Node&> RuloEntered;
    engine::Event<CharacterType> EnteredChoiceDoor;

    static void Describe(engine::Fields<PlayerManager>& f);

    // The level
    void SetThresholdOnLevelStart(std::span<const float> thresholdMultiplier);
    /// Leaves nothing of the last run behind, wherever it ended.
    void ResetPlayer();
    void StartedGameplay();
    void StoppedGameplay();
    void PlayerFailed();
    void OnLevelCompleted(bool isSuccess, bool isNeedFinalHug);
    bool HasLevelEnded() const { return _levelEnded; }
    void RestartOnCheckPoint(std::vector<engine::Ref<engine::Spline>> levelComputers);
    bool IsCheckpointActive() const { return static_cast<bool>(lastCheckPoint); }
    void StartDoorAction();
    void SetAdDroneState(bool state);

    // The character
    float GetCharacterStatusPercent() const;
    int GetCharacterStatusIndex() const;
    float GetThresholdDiffer() const;
    float GetCurrentLiveCountDiffer() const;
    void UpdateCharacterSet();
    void CharacterChanged(bool isUpgrade);
    // nick is passed on by reference, so a listener that keeps it after the call needs its own
    // copy.
    void GotNickname(const std::string& nick) { OnGetNickname(nick); }
    /// One step of the combo: what a live change counts for.
    float ComboValue(float defaultValue);

    // Gold
    float GoldCount() const;
    void SetGoldCount(float gold);
    // Forwards to GoldCount, so the two cannot differ; GetActiveGoldCount reads currentLevelGold
    // instead.
    float GetCurrentGold() const { return GoldCount(); }
    // Nothing is clamped: from 120, adding 30 gives 150, and a negative addCoin lowers the total.
    void AddGameplayCurrentGoldCount(int addCoin) { currentLevelGold += static_cast<float>(addCoin); }
    float GetActiveGoldCount() const { return currentLevelGold; }
    void GetTiktokGold(CollectItem& item, engine::Vec3 worldPos, int particleCount);

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ListenToDetector();
    engine::Routine OnGetCollectible(float value, float delay, bool isNeedLiveChange);
    void GetCollectable(CollectItem& item);
    void OnCollectContinues(float value);

    void EnteredDoor(DoorBase& door);
    void ChooseCharacter(CharacterType character);
    void SetDestinations(DoorBase& door);
    // playerSpot has to exist, while friendSpot is a pointer and can be null.
    void WalkToDoor(engine::Node& playerSpot, engine::Node* friendSpot);
    engine::Routine PlayDoorScene(float customSeconds);
    void ContinueGameplayAfterDoor();
    void OnMiniGameCompleted(bool isSuccess);
    void AddFollower(Follower& follower);
    void DropFollowers();

    void OnStairEntered(Stair& stair);
    void OnCheckPointEntered(CheckPoint& checkPoint);
    void RewardResult();
    void OnFinishDoorEntered(FinishDoor& door);
    void PreDoorEntered();
    void OnFinishRampEntered(FinishRamp& ramp);
    void OnMultipleWayEntered(MultipleWay& way);
    void OnYatchPointerEntered(YatchPointer& pointer);
    void OnRuloStageEntered();
    void OnRuloControlEntered(RuloController& rulo);

    bool _isComboAble = false;
    // Private, so other classes can read it through HasLevelEnded but not set it.
    bool _levelEnded = false;
    engine::Ref<DoorBase> _currentDoorEntered;
    engine::Task _doorScene;
};

}  // namespace game
