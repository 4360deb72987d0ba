/*
 * Keeps one decoration's variants and their stored state. Ownership and the active choice live in
 * preferences under keys built from the variant's dataName, so InitItem has to name the variants
 * before anything asks about them. Buying, earning and upgrading meet in Acquire, which stores
 * ownership and makes the variant active. The manager holds the gold and refreshes the items,
 * while ItemUI reports the presses.
 */
#include "game/ui/home/HomeItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/ItemUI.h"

namespace game {

void HomeItemData::Describe(engine::Fields<HomeItemData>& f) {
    f("sprite", &HomeItemData::sprite)("cost", &HomeItemData::cost);
}

bool HomeItemData::IsOwned() const { return engine::Prefs().GetInt(dataName + "Unlock") == 1; }

bool HomeItemData::IsActive() const { return engine::Prefs().GetInt(dataName + "Active") == 1; }

void HomeItem::Describe(engine::Fields<HomeItem>& f) {
    f("homeItemType", &HomeItem::homeItemType)("lookPoint", &HomeItem::lookPoint);
    f("defaultUnlock", &HomeItem::defaultUnlock)("itemIcon", &HomeItem::itemIcon)("itemName", &HomeItem::itemName);
    f("upgrades", &HomeItem::upgrades)("upgradeReferances", &HomeItem::upgradeReferances);
}

void HomeItem::InitItem(engine::Ref<engine::Camera> homeCamera, HomeManager& manager) {
    _manager = manager;
    // Names come from the type and the index, so reordering the variants or renaming the enum
    // changes which stored state they read.
    for (std::size_t i = 0; i < upgradeReferances.size(); ++i) {
        upgrades.at(i).item = upgradeReferances[i];
        upgrades[i].dataName = fmt::format("{}{}", engine::EnumName(homeItemType), i);
    }
    if (defaultUnlock && !IsUnlocked()) Acquire(upgrades.front());
    // Covers an item that is owned while no variant is marked active, since the home panel needs a
    // valid active index.
    if (IsUnlocked() && GetActiveItemIndex() < 0) UpdateActiveItem(upgrades.front());

    itemUI = node().GetInChildren<ItemUI>(engine::Search::All);
    itemUI->InitUI(homeCamera, itemIcon);
    itemUI->RewardedCompleted.Subscribe(this, &HomeItem::OnRewardedCompleted);
    itemUI->BuyClicked.Subscribe(this, &HomeItem::OnBuyClicked);
    itemUI->upgradeButton->OnClick.Subscribe(this, [this] { _manager->OnItemSelected(*this); });
    RefleshItem();
}

void HomeItem::RefleshItem() {
    // Also ends a preview. A locked item gives -1, which matches no index and hides the variants.
    ShowUpgradeItem(GetActiveItemIndex());
    itemUI->RefleshUI(IsUnlocked(), _manager->GetGold() >= GetUnlockCost(), GetUnlockCost());
}

void HomeItem::OnBuyClicked() {
    if (IsUnlocked() || _manager->GetGold() < GetUnlockCost()) return;
    // Pay first: UnlockItem refreshes the items, and they read the gold to choose between buying
    // and the video.
    _manager->SetGold(_manager->GetGold() - GetUnlockCost());
    UnlockItem();
}

void HomeItem::OnRewardedCompleted() {
    if (!IsUnlocked()) UnlockItem();
}

void HomeItem::UnlockItem() {
    Acquire(upgrades.front());
    _manager->OnHomeItemUnlocked();
    _manager->Celebrate(*this);
}

void HomeItem::UpgradeItem(const HomeItemData& data, bool isRewarded) {
    // Taken before Acquire, which marks the variant as owned and would make it look already paid
    // for. With 800 gold and a cost of 500, a new variant leaves 300, while an owned or rewarded
    // one leaves 800.
    const bool isPaidFor = isRewarded || data.IsOwned();
    if (!isPaidFor && _manager->GetGold() < data.cost) return;
    Acquire(data);
    if (!isPaidFor) _manager->OnItemUpgraded(data.cost);
    _manager->Celebrate(*this);
}

void HomeItem::Acquire(const HomeItemData& data) {
    engine::Prefs().SetInt(data.dataName + "Unlock", 1);
    UpdateActiveItem(data);
}

void HomeItem::UpdateActiveItem(const HomeItemData& data) {
    // Compares addresses, so data must be an element of upgrades. A copy would match nothing and
    // clear the active mark of all variants.
    for (const HomeItemData& variant : upgrades) engine::Prefs().SetInt(variant.dataName + "Active", &variant == &data);
}

void HomeItem::ShowUpgradeItem(int index) {
    for (int i = 0; i < std::ssize(upgradeReferances); ++i) upgradeReferances[i]->SetActive(i == index);
}

void HomeItem::UpgradeCompleted() {
    RefleshItem();
    _manager->GoDefaultPoint();
}

void HomeItem::SetUIState(bool shown) { itemUI->node().SetActive(shown); }

int HomeItem::GetActiveItemIndex() const {
    const auto active = std::ranges::find_if(upgrades, &HomeItemData::IsActive);
    return active == upgrades.end() ? -1 : static_cast<int>(active - upgrades.begin());
}

}  // namespace game
