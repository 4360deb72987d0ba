/*
 * Declares the component that holds the game state and passes news between the run and the
 * screens. The run calls methods here, most of the small ones only raise an event, and screens
 * subscribe without knowing the sender. Other code reaches it through Instance, while the managers
 * it drives are references filled in through Describe. The flags for nickname, last result and
 * home screen carry a decision from one step of the flow to a later one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/flow/GameState.h"

namespace utility {
class DynamicSettings;
}

namespace game {

// The references and signatures below need only the names, which keeps these classes' headers out
// of every file that includes this one.
class ABController;
class CharacterProgressManager;
struct CustomizableItemData;
class GameplayController;
class HomeItem;
class HomeManager;
class StoreManager;

/// The game's state machine, and the hub through which the run talks to the screens.
class GameManager : public engine::Component {
public:
    // Set in OnCreate, which runs late because of ExecutionOrder; components created earlier
    // cannot use it in their own OnCreate.
    static inline engine::Ref<GameManager> Instance;

    engine::Ref<GameplayController> gameplayController;
    engine::Ref<utility::DynamicSettings> dynamicSettings;
    engine::Ref<StoreManager> storeManager;
    engine::Ref<ABController> abController;
    engine::Ref<CharacterProgressManager> progressManager;
    engine::Ref<HomeManager> homeManager;

    GameState CurrentGameState = GameState::None;  // changes through ChangeCurrentGameState only
    bool isNeedNickName = false;
    // Written when a level ends, and read by FullyFinishGameplay to decide on an advert.
    bool isSuccessLastLevel = false;
    // Stays false until the check loop starts or a probe succeeds, so false alone does not mean
    // offline.
    bool isInternetConnectionActive = false;

    engine::Event<GameState, GameState> OnGameStateChanged;  // old, new
    engine::Event<bool> OnInternetStateChanged;              // online
    engine::Event<bool> OnCameraFullyTurnedToDoorAction;     // the door is good
    engine::Event<> OnContinueGameplay;
    engine::Event<int, engine::Vec3, int> OnGetCurrency;  // gold, where it was taken, particles
    engine::Event<float> OnGetLive;
    engine::Event<float> SetLive;
    engine::Event<int, float> SetLiveWhileDoor;  // difference, seconds
    // Carries the whole gold total, sent on each change to Menu, whereas OnGetCurrency carries a
    // single gain.
    engine::Event<float> OnSetCurrency;
    engine::Event<> OnNeedNickname;
    engine::Event<int> UpdateLevel;
    engine::Event<HomeItem&> HomeItemSelected;
    engine::Event<> HomeItemUnlocked;
    engine::Event<engine::Node&, engine::Node&> RuloStarted;  // player, rug
    engine::Event<engine::Node&, float> FinishMoveStarted;    // player, moveTime

    static void Describe(engine::Fields<GameManager>& f);

    /// After the components that it initialises have been created.
    int ExecutionOrder() const override { return 10; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Relies on the order of GameState's values: states that come after loading must be greater
    // than Loading.
    bool IsLoadingFinished() const { return CurrentGameState > GameState::Loading; }
    void ChangeCurrentGameState(GameState newState);

    // Level flow
    void InitializeAfterLoading();
    void StartGameplay();
    void GameplayController_OnGameplayFinished(bool success);
    void FullyFinishGameplay();
    void RetryGameplay(bool isNeedAds);
    void RestartOnCheckPoint();
    // Unlike StartGameplay, this logs no new start and leaves lastStartTime alone, so the level's
    // time runs on from its first start.
    void ContinueOnCheckPoint() { ChangeCurrentGameState(GameState::Gameplay); }
    void GoHome();
    void ExitHome();

    /// Starts one probe.
    void UpdateInternetState();
    /// Applies a probe's result: the game clock stands still while offline.
    void UpdateInternetState(bool newState);

    // Relays to the screens
    void GetTiktokCurrency(int count, engine::Vec3 worldPos, int particleCount) {
        OnGetCurrency(count, worldPos, particleCount);
    }
    void GetLiveCurrency(float liveCount) { OnGetLive(liveCount); }
    void OnLiveChanged(float live) { SetLive(live); }
    void ChangeLiveWhileDoor(float targetLiveDiff, float animTime) {
        SetLiveWhileDoor(engine::ToInt(targetLiveDiff), animTime);
    }
    void CameraTurnFrontOfPlayer(bool isGood) { OnCameraFullyTurnedToDoorAction(isGood); }
    void ContinueToGameplay() { OnContinueGameplay(); }
    void OnRuloMoveStarted(engine::Node& player, engine::Node& rulo) { RuloStarted(player, rulo); }
    void OnFinishMoveStarted(engine::Node& player, float moveTime) { FinishMoveStarted(player, moveTime); }
    void OnHomeItemSelected(HomeItem& selectedItem, float /*currentGold*/) { HomeItemSelected(selectedItem); }

    // Gold and store
    float GetGoldCount() const;
    /// The reward of the level just played.
    float GetLevelGoldCount() const;
    void SetGoldCountOnFinish(int goldCount);
    void AddGameplayGoldCount(int addAmount);
    void OnUsedStoreItem(const CustomizableItemData& data);

    // Has to be called before InitializeAfterLoading, which reads the flag once and raises
    // OnNeedNickname.
    void GetNicknameFromPlayer() { isNeedNickName = true; }
    void GotNickname(const std::string& nickname);

    // Settings
    bool IsVibrationEnabled() const;
    void SetVibrationEnabled(bool enabled);
    // Applies the setting to the device without storing it; SetVibrationEnabled does both.
    void VibrationSettingChanged(bool enabled);
    void ClearPreferences();

private:
    void FillHomeLevels();
    void UpdateGold();
    void UpdateLevelToUI();
    void SetFirebaseValues();
    void DynamicSettings_OnTestFinished(bool testPassed);
    engine::Routine CheckInternetConnection();
    engine::Routine ForceInternetStateUpdate();

    // Set by StartGameplay and cleared once the home screen has opened.
    bool isNeedGoHome = false;
    std::vector<int> openHomeLevels;
    // Kept as a double, with only the difference narrowed to float, so that a long session does
    // not coarsen the level's time.
    double lastStartTime = 0;  // game time
};

}  // namespace game
