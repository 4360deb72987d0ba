/*
 * Builds the tiles of one item group, keeps track of the chosen one and passes clicks, unlocks and
 * purchase requests on as events. Initialize has to come first, for the other methods work on its
 * tiles. A purchase is requested either by SetPurchase, for the chosen tile, or by PlayAnimation,
 * for a random locked one.
 */
#include "game/ui/store/StorePageItem.h"

#include "engine/core/Random.h"
#include "game/flow/GameManager.h"
#include "game/ui/store/StoreItem.h"
#include "game/ui/store/StoreManager.h"

namespace game {

void StorePageItem::Describe(engine::Fields<StorePageItem>& f) {
    f("storeItemPrefab", &StorePageItem::storeItemPrefab);
}

void StorePageItem::Initialize(const StoreItemGroup& itemGroup) {
    group = &itemGroup;
    for (const auto& item : itemGroup.itemData) {
        StoreItem& tile = *tiles.emplace_back(storeItemPrefab.Instantiate(&node()).Get<StoreItem>());
        tile.Initialize(item, itemGroup.groupType);
        tile.OnItemClicked.Subscribe(this, &StorePageItem::TileClicked);
        tile.OnItemUnlocked.Subscribe(this, [this](StoreItem& unlocked) { OnStoreItemUnlocked(unlocked); });
    }
    SetSelectedStoreItem();
}

void StorePageItem::SetSelectedStoreItem() {
    // The saved selection may lie in another group; then no tile here stays marked.
    SetCurrent(nullptr);
    for (const auto& tile : tiles) {
        if (engine::Shared<StoreSave>().IsSelected(tile->CustomizableData->id)) SetCurrent(tile.Get());
    }
}

void StorePageItem::SetCurrent(StoreItem* tile) {
    currentItem = tile;
    for (const auto& other : tiles) other->ItemSelect(other == currentItem);
}

void StorePageItem::TileClicked(StoreItem& tile) {
    SetCurrent(&tile);
    // A locked tile takes the mark, ready for SetPurchase, but isn't reported as clicked or used.
    if (!tile.IsUnlocked) return;
    OnStoreItemClicked(tile);
    GameManager::Instance->OnUsedStoreItem(*tile.CustomizableData);
}

void StorePageItem::SetPurchase() {
    // Needs a current tile: currentItem is null until a tile is clicked or the save names one of
    // this group.
    StoreItem& tile = *currentItem;
    OnStoreItemClicked(tile);
    OnStoreItemPurchaseRequested(tile);
    OnUnlockAnimationEnded();
}

std::vector<engine::Ref<StoreItem>> StorePageItem::LockedTiles() const {
    std::vector<engine::Ref<StoreItem>> locked = tiles;
    std::erase_if(locked, [](const auto& tile) { return tile->IsUnlocked || tile->CustomizableData->isComingSoon; });
    return locked;
}

engine::Routine StorePageItem::PlayAnimation() {
    constexpr float kSearchSeconds = 3;
    const std::vector<engine::Ref<StoreItem>> locked = LockedTiles();
    const int count = static_cast<int>(locked.size());
    int pick = 0;
    float elapsed = 0, hop = 0.005f;
    while (count > 1 && elapsed < kSearchSeconds) {
        pick = (pick + engine::Random().Int(1, count)) % count;
        locked[pick]->SetRandomColor();
        // The hops grow longer, and faster the later it gets: by about 1.1 times at 1 second and
        // 1.21 times at 2.
        hop *= std::pow(1.1f, elapsed + engine::Time().delta);
        elapsed += engine::Time().delta + hop;
        co_await engine::Seconds(hop);
        locked[pick]->SetUnselectColor();
    }
    // A single locked tile skips the search and is taken with pick at 0. At least one is required,
    // since at throws on an empty list.
    OnStoreItemPurchaseRequested(*locked.at(pick));
    OnUnlockAnimationEnded();
}

}  // namespace game
