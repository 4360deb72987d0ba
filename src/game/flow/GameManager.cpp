/*
 * Drives the game from loading through menu, run and result, and back to the menu. Screens follow
 * it through events, above all OnGameStateChanged, while the level work itself goes to
 * GameplayController. OnCreate initialises the other managers, OnStart enters Loading, and
 * InitializeAfterLoading applies the remote settings and opens the menu. Some changes wait for an
 * interstitial to close, so the state may still be the old one when a method returns. A separate
 * loop probes the connection and stops the game clock while offline.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Lighting.h"
#include "game/flow/ABController.h"
#include "game/flow/GameplayController.h"
#include "game/flow/NativeRateUsPopup.h"
#include "game/flow/RemoteConfigs.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/progress/CharacterProgressManager.h"
#include "game/ui/store/CharacterItemData.h"
#include "game/ui/store/CollectableItemData.h"
#include "game/ui/store/StoreManager.h"
#include "utility/helpers/DynamicSettings.h"

namespace game {

namespace {

constexpr std::string_view kVibrationKey = "IsVibrationEnabled";
constexpr float kProbeTimeoutSeconds = 10;

/// An advert may close after the scene is gone; `then` is dropped in that case.
void ShowInterstitialThen(engine::Ref<GameManager> owner, const char* origin, const char* screen,
                          std::function<void()> then) {
    marketing::MarketingSDK::Ads().ShowInterstitial(
        [owner, then = std::move(then)] {
            // The callers' lambdas hold a plain this, so the owner has to be tested before they
            // run.
            if (owner) then();
        },
        origin, screen);
}

void LogLevel(const LevelManager& levels, marketing::LevelStatus status, float seconds) {
    marketing::MarketingSDK::Analytics().LogLevelEvent(levels.GetTotalLevelCount(),
                                                       std::to_string(levels.GetCurrentLevelID()), status, seconds);
}

}  // namespace

void GameManager::Describe(engine::Fields<GameManager>& f) {
    f("gameplayController", &GameManager::gameplayController);
    f("dynamicSettings", &GameManager::dynamicSettings);
    f("storeManager", &GameManager::storeManager);
    f("abController", &GameManager::abController);
    f("progressManager", &GameManager::progressManager);
    f("homeManager", &GameManager::homeManager);
}

void GameManager::OnCreate() {
    // Set before the other managers are initialised, so their code can already reach it.
    Instance = this;
    storeManager->Initialize();
    abController->InitABData();
    progressManager->InitProgress();
    gameplayController->levelManager->InitLevelManager();
    gameplayController->InitFinish();
    FillHomeLevels();
    engine::DebugConsole().OnVisibilityChanged.Subscribe(this,
                                                         [](bool shown) { engine::Time().scale = shown ? 0 : 1; });
    // Reads the level count, so it has to follow InitLevelManager.
    marketing::MarketingSDK::Analytics().UpdateLevel(gameplayController->levelManager->GetTotalLevelCount());
}

void GameManager::OnStart() {
    // Subscribed here because the test is started later, by Initialize in InitializeAfterLoading.
    dynamicSettings->OnTestFinished.Subscribe(this, &GameManager::DynamicSettings_OnTestFinished);
    VibrationSettingChanged(IsVibrationEnabled());
    gameplayController->GetReadyToLevel(true);
    ChangeCurrentGameState(GameState::Loading);
}

void GameManager::OnUpdate() {
    if (!engine::Input().DeveloperKeyPressed(engine::Key::Space)) return;
    engine::RequestScreenshot("SomeLevel - " + engine::FormatNumber(static_cast<float>(engine::Time().now)) + ".png");
}

void GameManager::FillHomeLevels() {
    // Gives 3, 8, 13 and so on up to 48.
    for (int level = 3; level < 50; level += 5) openHomeLevels.push_back(level);
}

void GameManager::DynamicSettings_OnTestFinished(bool testPassed) {
    // A failed test turns shadows off; a passed one leaves the setting alone.
    if (!testPassed) engine::Quality().shadows = false;
}

void GameManager::InitializeAfterLoading() {
    const RemoteConfigs& configs = engine::Shared<RemoteConfigs>();
    engine::Time().targetFrameRate = configs.TargetFrameRate;
    marketing::MarketingSDK::RemoteConfig().SetLoadingCompleted();
    dynamicSettings->Initialize(configs.PerformanceMinFPS, 0);
    SetFirebaseValues();
    ChangeCurrentGameState(GameState::Menu);
    // Raised once the state is already Menu, or Home if the change to Menu led there.
    if (isNeedNickName) OnNeedNickname();
    if (configs.IsCheckConnection) Run(CheckInternetConnection());
}

void GameManager::SetFirebaseValues() {
    const int cooldown = engine::Shared<RemoteConfigs>().CheckPointInterstitialCooldown;
    marketing::MarketingSDK::Ads().SetInterstitialCooldown(static_cast<float>(cooldown));
}

void GameManager::ChangeCurrentGameState(GameState newState) {
    // The new state is stored before the event, so a listener that reads CurrentGameState sees it.
    const GameState oldState = std::exchange(CurrentGameState, newState);
    OnGameStateChanged(oldState, newState);
    if (newState != GameState::Menu) return;
    UpdateGold();
    // May call GoHome, which changes the state again from inside this call. After a change to Menu
    // the state can therefore be Home already.
    UpdateLevelToUI();
}

void GameManager::UpdateGold() { OnSetCurrency(GetGoldCount()); }

void GameManager::UpdateLevelToUI() {
    const int level = gameplayController->levelManager->GetTotalLevelCount();
    UpdateLevel(level);
    // StartGameplay sets the flag, so the home screen does not open on launch, only after a run.
    // At level 8 the menu then leads to the home screen; at level 9 it does not, and the flag
    // stays set for a later menu.
    if (!isNeedGoHome || std::ranges::count(openHomeLevels, level) == 0) return;
    GoHome();
    // Cleared before ExitHome can return to Menu, which would otherwise open the home screen again
    // at the same level.
    isNeedGoHome = false;
}

void GameManager::StartGameplay() {
    gameplayController->StartGameplay();
    lastStartTime = engine::Time().now;
    isNeedGoHome = true;
    ChangeCurrentGameState(GameState::Gameplay);
    LogLevel(*gameplayController->levelManager, marketing::LevelStatus::Start, 0);
}

void GameManager::GameplayController_OnGameplayFinished(bool success) {
    isSuccessLastLevel = success;
    const LevelManager& levels = *gameplayController->levelManager;
    if (success) {
        // The level number is copied now, because the advert may close much later.
        ShowInterstitialThen(this, "level_finished", "before_success_panel",
                             [this, level = levels.GetTotalLevelCount()] {
                                 NativeRateUsPopup::Show(level);
                                 ChangeCurrentGameState(GameState::FinishSuccess);
                             });
    } else {
        ChangeCurrentGameState(GameState::FinishFail);
    }
    // Logged without waiting for the advert. A run started at 12.5 and finished at 47.5 on the
    // game clock reports 35 seconds.
    LogLevel(levels, success ? marketing::LevelStatus::Success : marketing::LevelStatus::Fail,
             static_cast<float>(engine::Time().now - lastStartTime));
}

void GameManager::FullyFinishGameplay() {
    const auto goOn = [this] {
        gameplayController->ContinueGameplay();
        ChangeCurrentGameState(GameState::Menu);
    };
    // After a win the advert was already requested before the success panel, so only a failed
    // level asks for one here.
    if (isSuccessLastLevel) return goOn();
    ShowInterstitialThen(this, "level_finish", "after_finish_panel", goOn);
}

void GameManager::RetryGameplay(bool isNeedAds) {
    const auto retry = [this] {
        gameplayController->RetryGameplay();
        ChangeCurrentGameState(GameState::Menu);
    };
    // Without an advert the retry is complete on return; otherwise it waits for the callback.
    if (!isNeedAds) return retry();
    ShowInterstitialThen(this, "retry", "gameplay", retry);
}

// Leaves the state as it is; ContinueOnCheckPoint makes the change to Gameplay.
void GameManager::RestartOnCheckPoint() { gameplayController->RestartOnCheckPoint(); }

void GameManager::GoHome() {
    ChangeCurrentGameState(GameState::Home);
    homeManager->OpenHome();
}

void GameManager::ExitHome() {
    ChangeCurrentGameState(GameState::Menu);
    homeManager->CloseHome();
}

engine::Routine GameManager::CheckInternetConnection() {
    // Assumes a connection at first, so a successful first probe raises no event and a failed one
    // stops the clock.
    isInternetConnectionActive = true;
    while (true) {
        UpdateInternetState();
        // Waits in real time, because being offline sets the time scale to 0 and a wait on the
        // game clock would never end. The frequency is read again on every round, so a changed
        // value applies from the next wait.
        co_await engine::RealSeconds(static_cast<float>(engine::Shared<RemoteConfigs>().CheckInternetFrequency));
    }
}

void GameManager::UpdateInternetState() { Run(ForceInternetStateUpdate()); }

engine::Routine GameManager::ForceInternetStateUpdate() {
    const marketing::Settings* settings = marketing::MarketingSDK::Settings();
    // With no address to probe, the connection state stays as it was.
    if (!settings || settings->ConnectivityProbeUrl.empty()) co_return;

    const engine::HttpCall call =
        engine::Http().Send({.url = settings->ConnectivityProbeUrl, .timeoutSeconds = kProbeTimeoutSeconds});
    // The call lives in the routine's frame, so the reference stays valid across the wait.
    co_await engine::Until([&] { return call.IsDone(); });
    const bool online = call.Response().Succeeded();
    engine::log::Info("{}", online ? "conneciton completed" : "error connection");
    UpdateInternetState(online);
}

void GameManager::UpdateInternetState(bool newState) {
    // Repeated results do nothing, so the event and the clock change only when the connection is
    // lost or regained.
    if (newState == isInternetConnectionActive) return;
    isInternetConnectionActive = newState;
    OnInternetStateChanged(newState);
    engine::Time().scale = newState ? 1 : 0;
}

float GameManager::GetGoldCount() const { return gameplayController->playerManager->GoldCount(); }

float GameManager::GetLevelGoldCount() const { return gameplayController->GetGoldCount(); }

void GameManager::SetGoldCountOnFinish(int goldCount) { gameplayController->SetGoldOnFinish(goldCount); }

void GameManager::AddGameplayGoldCount(int addAmount) {
    gameplayController->playerManager->AddGameplayCurrentGoldCount(addAmount);
}

void GameManager::OnUsedStoreItem(const CustomizableItemData& data) {
    // Compares exact types: a class derived from either one would match neither branch. Other
    // items are ignored, and the match is what makes the static_cast below valid.
    if (typeid(data) == typeid(CharacterItemData)) {
        gameplayController->playerManager->UpdateCharacterSet();
    } else if (typeid(data) == typeid(CollectableItemData)) {
        gameplayController->OnChangeCollectibleType(static_cast<const CollectableItemData&>(data).type);
    }
}

void GameManager::GotNickname(const std::string& nickname) { gameplayController->GotNickname(nickname); }

// A missing key counts as 1, so vibration is on until the player turns it off.
bool GameManager::IsVibrationEnabled() const { return engine::Prefs().GetInt(kVibrationKey, 1) == 1; }

void GameManager::SetVibrationEnabled(bool enabled) {
    // Compared with what is stored, so that "off" over an odd stored value writes a plain 0.
    const int value = enabled ? 1 : 0;
    if (engine::Prefs().GetInt(kVibrationKey, 1) == value) return;
    engine::Prefs().SetInt(kVibrationKey, value);
    VibrationSettingChanged(enabled);
}

void GameManager::VibrationSettingChanged(bool enabled) { engine::Device().hapticsEnabled = enabled; }

void GameManager::ClearPreferences() {
    engine::Prefs().DeleteAll();
    // Follows the wipe, so that anything SetGoldCount stores is not deleted with the rest.
    gameplayController->playerManager->SetGoldCount(0);
}

}  // namespace game
