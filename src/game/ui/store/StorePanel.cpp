/*
 * Builds the store's tabs and pages, and turns clicks on them into purchases, selections and
 * changes of gold. PostInitialize creates a view and a tab for each entry of `storePageInfos`, and
 * their events lead back to the panel. `_currentView` is the state that the button handlers share:
 * a tab click or a change of group sets it, and the buttons, price and hint are derived from its
 * current group. Tiles that are bought and tiles that progress unlocks both end in UseItem.
 */
#include "game/ui/store/StorePanel.h"

#include <fmt/format.h>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/store/StoreItem.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePageItem.h"
#include "game/ui/store/StoreScrollItem.h"
#include "game/ui/store/StoreTab.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {

void StorePanel::Describe(engine::Fields<StorePanel>& f) {
    f.Base<UIPanel>();
    f("storeTabPrefab", &StorePanel::storeTabPrefab)("storeScrollPrefab", &StorePanel::storeScrollPrefab);
    f("tabContainer", &StorePanel::tabContainer)("pageContainer", &StorePanel::pageContainer);
    f("unlockButton", &StorePanel::unlockButton)("unlockButtonText", &StorePanel::unlockButtonText);
    f("rewardButton", &StorePanel::rewardButton)("rewardButtonText", &StorePanel::rewardButtonText);
    f("closeButton", &StorePanel::closeButton)("infoText", &StorePanel::infoText);
    f("currencyHudWidget", &StorePanel::currencyHudWidget);
}

void StorePanel::OnCreate() {
    instance = this;
    // The lambda fixes `isRandom` to false: this button buys the marked tile, and a random
    // purchase has to come from another caller.
    unlockButton->OnClick.Subscribe(this, [this] { OnClickedUnlockButton(false); });
    rewardButton->OnClick.Subscribe(this, &StorePanel::OnClickedRewardCurrencyButton);
    closeButton->OnClick.Subscribe(this, &StorePanel::OnClickedCloseButton);
    currencyHudWidget->OnCurrencyAddAnimationFinished.Subscribe(this, &StorePanel::UpdateUnlockButtonState);
}

void StorePanel::PostInitialize() {
    StoreManager& store = *StoreManager::instance;
    // `views.size()` is read before the page adds its own view, so the pages get the indices 0, 1,
    // 2 in the order of `storePageInfos`.
    for (const auto& info : store.storePageInfos) CreateStorePage(info.storePage, static_cast<int>(views.size()));
    // The click travels through the tab's own event, so the subscription made in CreateStorePage
    // must exist by now. It sets `_currentView` and hides the other pages.
    if (!tabs.empty()) tabs.front()->Click();
    rewardButtonText->text = fmt::format("+{}", store.storeFreeGoldAmount);
    store.OnProgressItemUnlocked.Subscribe(this, &StorePanel::OnProgressItemUnlocked);
    LoadStoreSave();
}

void StorePanel::CreateStorePage(std::shared_ptr<StorePage> page, int pageIndex) {
    // The reference is to the component, not to the slot in `views`, so the handler that captures
    // it is not affected when the vector grows.
    StoreScrollItem& view = *views.emplace_back(storeScrollPrefab.Instantiate(&*pageContainer).Get<StoreScrollItem>());
    // Has to precede the loop below, which needs `view.groups` filled, and the tab, which reads
    // `view.page`.
    view.Initialize(std::move(page));
    view.OnPanelGroupChanged.Subscribe(this, &StorePanel::StoreScrollItem_OnPanelGroupChanged);
    view.OnStoreItemSelected.Subscribe(this, [&view](StoreItem& tile) {
        StoreManager::instance->SelectedItemChange(*tile.CustomizableData);
        view.RefreshSelection();
    });
    for (const auto& group : view.groups) {
        group->OnStoreItemPurchaseRequested.Subscribe(this, &StorePanel::OnStoreItemPurchaseRequested);
        group->OnStoreItemUnlocked.Subscribe(
            this, [](StoreItem& tile) { StoreManager::instance->UnlockStoreItem(*tile.CustomizableData); });
        // Ends the input lock that OnClickedUnlockButton sets, unless the panel was hidden in the
        // meantime.
        group->OnUnlockAnimationEnded.Subscribe(this, [this] { Group().interactable = IsShown(); });
    }

    StoreTab& tab = *tabs.emplace_back(storeTabPrefab.Instantiate(&*tabContainer).Get<StoreTab>());
    tab.Initialize(view, pageIndex);
    tab.OnStoreTabClicked.Subscribe(this, &StorePanel::StoreTab_OnStoreTabClicked);
}

// Sends each page's saved item through UseItem, so GameManager hears of it just as after a
// purchase. Pages without a selected item are skipped.
void StorePanel::LoadStoreSave() {
    for (const auto& view : views) {
        if (const CustomizableItemData* item = view->page->GetSelectedCustomizableData()) UseItem(*item->storeItem);
    }
}

// Stores the id first, in every page of the item's type, because the save and the marks are both
// made from it. The tile must lie below a StoreScrollItem, which is looked up through its parents.
void StorePanel::UseItem(StoreItem& tile) {
    CustomizableItemData& item = *tile.CustomizableData;
    for (const auto& info : StoreManager::instance->storePageInfos) {
        if (info.storeItemType == item.TypeName()) info.storePage->SelectedItemId = item.id;
    }
    StoreManager::instance->SaveStore();
    tile.node().GetInParents<StoreScrollItem>()->RefreshSelection();
    GameManager->OnUsedStoreItem(item);
}

void StorePanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    StoreManager::instance->LoadStore();
    currencyHudWidget->node().SetActive(true);
    currencyHudWidget->SetCurrencyAmount(Gold());
    // No view is current before the first tab click. After that, reopening repeats the click's
    // work, so that marks, price and buttons follow the reloaded store and the present gold.
    if (_currentView) StoreTab_OnStoreTabClicked(*_currentView);
}

void StorePanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    currencyHudWidget->node().SetActive(false);
}

// OnHidePanel does not raise OnStoreClosed, so hiding the panel in another way does not reach
// those listeners from here.
void StorePanel::OnClickedCloseButton() {
    HidePanel();
    OnStoreClosed();
}

void StorePanel::OnClickedUnlockButton(bool isRandom) {
    StorePageItem* grid = _currentView ? _currentView->CurrentGroup() : nullptr;
    if (!grid || grid->group->groupType != StoreGroupType::Coin) return;
    const engine::Ref<StoreItem> tile = grid->currentItem;
    const int price = grid->group->unlockPrice;
    if (tile && !tile->IsUnlocked && !tile->CustomizableData->isComingSoon && Gold() >= price) {
        // Blocks further clicks until the group raises OnUnlockAnimationEnded, so one purchase
        // can't be paid for twice.
        Group().interactable = false;
        ChangeGold(-price);
        currencyHudWidget->AddCurrencyWithTextAnimation(-price);
        if (isRandom) {
            grid->Run(grid->PlayAnimation());
        } else {
            grid->SetPurchase();
        }
    }
    UpdateUnlockButtonState();
}

// Looks at the price alone: at 500, a player with 499 gold gets a disabled button and one with 500
// an enabled one. Whether the marked tile can be bought is checked on the click.
void StorePanel::UpdateUnlockButtonState() {
    const StorePageItem* grid = _currentView ? _currentView->CurrentGroup() : nullptr;
    unlockButton->interactable = grid && Gold() >= grid->group->unlockPrice;
}

void StorePanel::OnClickedRewardCurrencyButton() {
    if (!marketing::MarketingSDK::Ads().IsRewardedAvailable()) return;
    ShowRewarded(this, "StorePanelEarnMoney", "store_panel", [this](bool isRewarded) {
        // A video that earned no reward changes nothing.
        if (!isRewarded) return;
        const int gold = StoreManager::instance->storeFreeGoldAmount;
        ChangeGold(gold);
        currencyHudWidget->AddCurrencyWithAnimation(gold, engine::Vec2(rewardButton->node().Position()), 1, 0);
        UpdateUnlockButtonState();
    });
}

void StorePanel::StoreTab_OnStoreTabClicked(StoreScrollItem& view) {
    for (const auto& other : views) other->node().SetActive(other.Get() == &view);
    view.RefreshSelection();
    StoreScrollItem_OnPanelGroupChanged(view);
}

void StorePanel::StoreScrollItem_OnPanelGroupChanged(StoreScrollItem& view) {
    _currentView = view;
    const StorePageItem* grid = view.CurrentGroup();
    // Also false without a grid, which is why the next line may use `grid` after this check.
    const bool isForGold = grid && grid->group->groupType == StoreGroupType::Coin;
    unlockButton->node().SetActive(isForGold && grid->GetLockedItemCount() > 0);
    rewardButton->node().SetActive(isForGold);
    infoText->node().SetActive(grid && !isForGold);
    if (!grid) return;

    unlockButtonText->text = std::to_string(grid->group->unlockPrice);
    const bool isForChests = grid->group->groupType == StoreGroupType::Chest;
    // Only seen for groups that are not sold for gold; each type other than Chest gets the text
    // about levels.
    infoText->text = isForChests ? "Open more chest to unlock" : "Play more levels to unlock";
    UpdateUnlockButtonState();
}

void StorePanel::OnStoreItemPurchaseRequested(StoreItem& tile) {
    tile.SetLockStatus(true, false);
    UseItem(tile);
    // The tile just bought may have been the last locked one, and then the unlock button has to
    // go.
    StoreScrollItem_OnPanelGroupChanged(*_currentView);
}

void StorePanel::OnProgressItemUnlocked(StoreItem* tile) {
    if (!tile) return;
    tile->SetLockStatus(true, true);
    UseItem(*tile);
}

}  // namespace game
