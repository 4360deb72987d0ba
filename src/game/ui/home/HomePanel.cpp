/*
 * Drives the list of variants for the selected decoration. UpdateHomeItemData rebuilds the tiles
 * and selects the active variant; OnItemSelected then marks the tiles, offers one of four buttons
 * and previews the variant in the room. Use and Upgrade change the stored state through HomeItem
 * and run the selection again, so the buttons follow the new state. Back closes the list, drops
 * the preview and sends the camera home.
 */
#include "game/ui/home/HomePanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeUpgradeItem.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {

void HomePanel::Describe(engine::Fields<HomePanel>& f) {
    f.Base<UIPanel>();
    f("exitButton", &HomePanel::exitButton)("backButton", &HomePanel::backButton);
    f("inUseButton", &HomePanel::inUseButton)("useButton", &HomePanel::useButton);
    f("upgradeButton", &HomePanel::upgradeButton)("rewardButton", &HomePanel::rewardButton);
    f("upgradeCostText", &HomePanel::upgradeCostText)("upgradeItemPrefab", &HomePanel::upgradeItemPrefab);
    f("categoryIcon", &HomePanel::categoryIcon)("categoryText", &HomePanel::categoryText);
    f("currencyHudWidget", &HomePanel::currencyHudWidget)("layout", &HomePanel::layout);
    f("upgradePanel", &HomePanel::upgradePanel)("chooseDoorInfo", &HomePanel::chooseDoorInfo);
}

void HomePanel::OnStart() {
    exitButton->OnClick.Subscribe(this, [this] { GameManager->ExitHome(); });
    backButton->OnClick.Subscribe(this, &HomePanel::Back);
    useButton->OnClick.Subscribe(this, &HomePanel::Use);
    upgradeButton->OnClick.Subscribe(this, [this] { Upgrade(false); });
    rewardButton->OnClick.Subscribe(this, [this] {
        ShowRewarded(this, "HomePanel", "home_panel", [this](bool isRewarded) {
            // The variant is looked up when the result arrives, not when the button is pressed. An
            // unearned reward changes nothing.
            if (isRewarded) Upgrade(true);
        });
    });
}

void HomePanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    UpdateGold();
    chooseDoorInfo->SetActive(false);
    SetListShown(false);
}

void HomePanel::UpdateGold() { currencyHudWidget->SetCurrencyAmount(Gold()); }

// Shows the amount it is given and leaves the stored gold alone.
void HomePanel::SetCurrency(float amount) { currencyHudWidget->SetCurrencyAmount(engine::ToInt(amount)); }

// Back and exit exclude each other: with the list open, the way out leads through Back, which ends
// the preview and returns the camera.
void HomePanel::SetListShown(bool shown) {
    upgradePanel->SetActive(shown);
    backButton->node().SetActive(shown);
    exitButton->node().SetActive(!shown);
}

void HomePanel::UpdateHomeItemData(HomeItem& item) {
    // Tiles belong to one item, so the old ones are destroyed before the list is filled again.
    // Clearing the vector alone would drop the references without destroying the nodes here.
    for (const auto& tile : activeItems) tile->node().Destroy();
    activeItems.clear();
    _currentItem = item;
    SetListShown(true);
    categoryIcon->sprite = item.itemIcon;
    categoryText->text = item.itemName;

    // Tiles are added in the order of the variants, so one index serves both lists in
    // OnItemSelected.
    for (int index = 0; index < std::ssize(item.upgrades); ++index) {
        HomeUpgradeItem& tile =
            *activeItems.emplace_back(upgradeItemPrefab.Instantiate(&*layout).Get<HomeUpgradeItem>());
        tile.Init(item.upgrades[index].sprite, index);
        tile.ItemClicked.Subscribe(this, &HomePanel::OnItemSelected);
    }
    // Needs an item with an active variant: -1 would make SelectedData throw. HomeManager selects
    // unlocked items, and InitItem gives those an active variant.
    OnItemSelected(item.GetActiveItemIndex());
}

void HomePanel::OnItemSelected(int index) {
    const auto isAffordable = [this](const HomeItemData& data) { return GameManager->GetGoldCount() >= data.cost; };
    _selectedIndex = index;
    for (int i = 0; i < std::ssize(activeItems); ++i) {
        const HomeItemData& variant = _currentItem->upgrades[i];
        activeItems[i]->border->SetActive(i == index);
        // Worked out again for the whole list, because one purchase can make other variants too
        // dear.
        activeItems[i]->notification->SetActive(!variant.IsOwned() && isAffordable(variant));
    }

    const HomeItemData& data = SelectedData();
    // The order matters, since an active variant is normally owned too. With 300 gold, an unowned
    // variant at 200 offers the upgrade and one at 500 the video; an owned one offers use at any
    // price.
    const engine::Ref<engine::Button> offer = data.IsActive()      ? inUseButton
                                              : data.IsOwned()     ? useButton
                                              : isAffordable(data) ? upgradeButton
                                                                   : rewardButton;
    for (const auto& button : {inUseButton, useButton, upgradeButton, rewardButton}) {
        button->node().SetActive(button == offer);
    }
    upgradeCostText->text = engine::FormatNumber(data.cost);
    // A preview only, so picking a tile stores nothing until Use or Upgrade.
    _currentItem->ShowUpgradeItem(index);
}

void HomePanel::Use() {
    _currentItem->UpdateActiveItem(SelectedData());
    OnItemSelected(_selectedIndex);
}

void HomePanel::Upgrade(bool isRewarded) {
    _currentItem->UpgradeItem(SelectedData(), isRewarded);
    // The variant may now be active, so the offer changes to the in-use button and the
    // notifications are checked against the gold that is left.
    OnItemSelected(_selectedIndex);
    UpdateGold();
}

void HomePanel::Back() {
    SetListShown(false);
    _currentItem->UpgradeCompleted();
}

const HomeItemData& HomePanel::SelectedData() const { return _currentItem->upgrades.at(_selectedIndex); }

}  // namespace game
