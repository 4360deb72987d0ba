/*
 * Connects the game manager to the screens and decides which one is visible. A state change
 * arrives as an event, ShowPanelOfState picks the panel, and ShowPanel hides the others before
 * showing it. Other events go straight from the game to the panels that display them. The store is
 * the exception to the state rule: it opens from the menu's event and returns to the menu. When
 * loading ends, the panels are given their game manager.
 */
#include "game/ui/panels/UIManager.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/panels/FinishFailPanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"
#include "game/ui/panels/LoadingPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/store/StorePanel.h"

namespace game {

void UIManager::Describe(engine::Fields<UIManager>& f) {
    f("gameManager", &UIManager::gameManager);
    f("loadingPanel", &UIManager::loadingPanel)("menuPanel", &UIManager::menuPanel);
    f("gameplayPanel", &UIManager::gameplayPanel)("finishSuccessPanel", &UIManager::finishSuccessPanel);
    f("finishFailPanel", &UIManager::finishFailPanel)("storePanel", &UIManager::storePanel);
    f("homePanel", &UIManager::homePanel)("internetLostPanel", &UIManager::internetLostPanel);
    f("internetRetryButton", &UIManager::internetRetryButton);
}

void UIManager::OnCreate() {
    // Filled before anything else, since hiding and initializing both walk this list. A panel left
    // out would neither be hidden nor receive its game manager.
    allPanels = {loadingPanel, menuPanel, gameplayPanel, finishSuccessPanel, finishFailPanel, storePanel, homePanel};
    // Forced, because panels start with their shown flag false and an ordinary hide would skip
    // them all. This runs before Initialize, so a panel's hide code must cope with a null
    // GameManager.
    HideAllPanels(true);
    FollowGame();
    FollowRun();
    FollowPanels();
}

void UIManager::FollowGame() {
    gameManager->OnInternetStateChanged.Subscribe(this, [this](bool online) {
        if (internetLostPanel) internetLostPanel->SetActive(!online);
    });
    // The event's arguments are ignored and the state is read from the game manager, which must
    // therefore have stored it before raising the event.
    gameManager->OnGameStateChanged.Subscribe(this, [this](GameState, GameState) { ShowPanelOfState(); });
    gameManager->OnSetCurrency.Subscribe(this, [this](float amount) {
        gameplayPanel->SetCurrency(amount);
        homePanel->SetCurrency(amount);
        menuPanel->SetCurrency(amount);
    });
    gameManager->UpdateLevel.Subscribe(this, [this](int levelCount) {
        gameplayPanel->UpdateLevel(levelCount);
        menuPanel->UpdateLevel(levelCount);
    });
    // Subscribed with the panel itself as the owner, so the call reaches it without passing
    // through this class.
    gameManager->OnNeedNickname.Subscribe(menuPanel.Get(), &MenuPanel::OpenNickNameModel);
    gameManager->HomeItemSelected.Subscribe(homePanel.Get(), &HomePanel::UpdateHomeItemData);
    gameManager->HomeItemUnlocked.Subscribe(homePanel.Get(), &HomePanel::UpdateGold);
}

void UIManager::FollowRun() {
    GameplayPanel* hud = &*gameplayPanel;
    gameManager->OnCameraFullyTurnedToDoorAction.Subscribe(hud, &GameplayPanel::StartLive);
    gameManager->OnContinueGameplay.Subscribe(hud, &GameplayPanel::StopLive);
    gameManager->OnGetCurrency.Subscribe(hud, &GameplayPanel::AddCurrency);
    gameManager->OnGetLive.Subscribe(hud, &GameplayPanel::AddLive);
    gameManager->SetLiveWhileDoor.Subscribe(hud, &GameplayPanel::ChangeLiveWhileDoor);
    gameManager->SetLive.Subscribe(hud, &GameplayPanel::SetLive);
    gameManager->FinishMoveStarted.Subscribe(hud, &GameplayPanel::FollowPlayer);
    gameManager->RuloStarted.Subscribe(hud, &GameplayPanel::ClearFollower);
    gameManager->gameplayController->OnChooseDoorEntered.Subscribe(hud, &GameplayPanel::EnteredChooseDoor);
}

void UIManager::FollowPanels() {
    loadingPanel->OnLoadingFinished.Subscribe(this, &UIManager::LoadingPanel_OnLoadingFinished);
    menuPanel->OnGotNickname.Subscribe(gameManager.Get(), &GameManager::GotNickname);
    menuPanel->OnStoreButtonClicked.Subscribe(this, &UIManager::OpenStore);
    storePanel->OnStoreClosed.Subscribe(this, &UIManager::CloseStore);
    // The success panel asks for the count and gets it pushed back within the handler, so it needs
    // no link to the gameplay panel.
    finishSuccessPanel->DemandPlayerLiveCountInLevel.Subscribe(
        this, [this] { finishSuccessPanel->SetLevelLiveCount(gameplayPanel->LiveCountOnLevel()); });
    internetRetryButton->OnClick.Subscribe(this, [this] { gameManager->UpdateInternetState(); });
}

void UIManager::HideAllPanels(bool forceHide) {
    for (const auto& panel : allPanels) {
        // Without force, panels already hidden are skipped, so their OnPanelHidden is not raised
        // again.
        if (forceHide || panel->IsShown()) panel->HidePanel();
    }
}

void UIManager::ShowPanel(UIPanel& panel) {
    // A panel that is already showing is hidden and shown again, which raises both of its events
    // and restarts its content.
    HideAllPanels(false);
    panel.ShowPanel();
}

// Leaves the game state as it is, so a state change while the store is open replaces it with that
// state's panel.
void UIManager::OpenStore() { ShowPanel(*storePanel); }

void UIManager::CloseStore() {
    ShowPanel(*menuPanel);
    // The stored total is the source here, so both counters match it whatever happened in the
    // store.
    gameplayPanel->SetCurrency(gameManager->GetGoldCount());
    menuPanel->SetCurrency(gameManager->GetGoldCount());
}

void UIManager::ShowPanelOfState() {
    switch (gameManager->CurrentGameState) {
        case GameState::Loading: return ShowPanel(*loadingPanel);
        case GameState::Menu: ShowPanel(*menuPanel); return gameplayPanel->ClearLive();
        case GameState::Gameplay: return ShowPanel(*gameplayPanel);
        // The gameplay panel learns the result while it is still the visible one, before ShowPanel
        // hides it.
        case GameState::FinishSuccess: gameplayPanel->GameplayFinished(true); return ShowPanel(*finishSuccessPanel);
        case GameState::FinishFail: gameplayPanel->GameplayFinished(false); return ShowPanel(*finishFailPanel);
        case GameState::Home: return ShowPanel(*homePanel);
        // A state without a screen of its own leaves none showing.
        default: return HideAllPanels(false);
    }
}

void UIManager::LoadingPanel_OnLoadingFinished(bool extended) {
    // Loading is extended once if the remote configuration has not arrived. A call with extended
    // set goes on either way, so a missing configuration cannot hold the player here.
    if (!extended && !marketing::MarketingSDK::RemoteConfig().IsRemoteFetched()) return loadingPanel->ExtendLoading();
    // Comes before the steps below, because a panel's Gold and ChangeGold need the reference that
    // Initialize stores.
    for (const auto& panel : allPanels) panel->Initialize(*gameManager);
    gameManager->InitializeAfterLoading();
    storePanel->PostInitialize();
    loadingPanel->FinishLoading();
}

}  // namespace game
