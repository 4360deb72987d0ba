/*
 * Describes a page, its tab and its groups, and works out from the groups, anew at each call,
 * which items the page has and which one is selected.
 */
#include "game/ui/store/StorePage.h"

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void StoreItemGroup::Describe(engine::Fields<StoreItemGroup>& f) {
    f("groupType", &StoreItemGroup::groupType)("unlockPrice", &StoreItemGroup::unlockPrice);
    f("itemData", &StoreItemGroup::itemData);
}

void StoreTabData::Describe(engine::Fields<StoreTabData>& f) {
    f("tabName", &StoreTabData::tabName)("tabSprite", &StoreTabData::tabSprite);
    f("tabLineSprite", &StoreTabData::tabLineSprite);
}

void StorePage::Describe(engine::Fields<StorePage>& f) {
    f("storeTabData", &StorePage::storeTabData)("storeItemGroups", &StorePage::storeItemGroups);
}

// The list is new but shares its items with the groups. Given Coin with a and b and Progress with
// c, no type yields a, b, c, and Progress yields c.
StoreItemList StorePage::Items(std::optional<StoreGroupType> groupType) const {
    StoreItemList items;
    for (const StoreItemGroup& group : storeItemGroups) {
        if (groupType && group.groupType != groupType) continue;
        items.insert(items.end(), group.itemData.begin(), group.itemData.end());
    }
    return items;
}

CustomizableItemData* StorePage::GetSelectedCustomizableData() const {
    for (const auto& item : Items()) {
        // The pointer outlives the temporary list because the groups still hold the item.
        if (item->id == SelectedItemId) return item.get();
    }
    return nullptr;
}

}  // namespace game
