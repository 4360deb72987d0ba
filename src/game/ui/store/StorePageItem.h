#pragma once

#include "engine/scene/Template.h"
#include "game/ui/store/StorePage.h"

namespace game {

/// The grid of one group's tiles.
class StorePageItem : public engine::Component {
public:
    engine::Template storeItemPrefab;
    const StoreItemGroup* group = nullptr;
    std::vector<engine::Ref<StoreItem>> tiles;
    engine::Ref<StoreItem> currentItem;
    engine::Event<StoreItem&> OnStoreItemClicked, OnStoreItemUnlocked, OnStoreItemPurchaseRequested;
    engine::Event<> OnUnlockAnimationEnded;

    static void Describe(engine::Fields<StorePageItem>& f);

    void Initialize(const StoreItemGroup& itemGroup);
    /// Marks the tile that the save has selected, if it is one of these.
    void SetSelectedStoreItem();
    /// Buys the current tile.
    void SetPurchase();
    /// Hops over the locked tiles, and buys the one it ends on.
    engine::Routine PlayAnimation();
    int GetLockedItemCount() const { return static_cast<int>(LockedTiles().size()); }

private:
    void SetCurrent(StoreItem* tile);
    void TileClicked(StoreItem& tile);
    std::vector<engine::Ref<StoreItem>> LockedTiles() const;
};

}  // namespace game
