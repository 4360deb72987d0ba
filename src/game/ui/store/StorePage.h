#pragma once

#include <vector>

#include "game/ui/store/CustomizableItemData.h"

namespace game {

/// How the items of a group are earned.
enum class StoreGroupType { Coin, Chest, Progress };

using StoreItemList = std::vector<std::shared_ptr<CustomizableItemData>>;

struct StoreItemGroup {
    StoreGroupType groupType = StoreGroupType::Coin;
    int unlockPrice = 0;  // gold
    StoreItemList itemData;

    static void Describe(engine::Fields<StoreItemGroup>& f);
};

struct StoreTabData {
    std::string tabName;
    std::shared_ptr<engine::Sprite> tabSprite, tabLineSprite;

    static void Describe(engine::Fields<StoreTabData>& f);
};

/// One tab of the store: groups of items, of which one item is selected.
struct StorePage {
    StoreTabData storeTabData;
    std::vector<StoreItemGroup> storeItemGroups;
    std::string SelectedItemId;

    static void Describe(engine::Fields<StorePage>& f);

    /// In group order; with a type, only those of such groups.
    StoreItemList Items(std::optional<StoreGroupType> groupType = {}) const;
    /// Null when no item has the selected id.
    CustomizableItemData* GetSelectedCustomizableData() const;
};

}  // namespace game
