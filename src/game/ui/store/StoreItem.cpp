/*
 * Ties a store item's data to its tile and keeps the tile's pictures in step with its lock state.
 * Initialize sets the first state through SetLockStatus and wires the button; clicks and unlocks
 * go out as events.
 */
#include "game/ui/store/StoreItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/store/CollectableItemData.h"

namespace game {

void StoreItem::Describe(engine::Fields<StoreItem>& f) {
    f("pickImage", &StoreItem::pickImage)("searchingImage", &StoreItem::searchingImage);
    f("emptyItemImage", &StoreItem::emptyItemImage)("itemImage", &StoreItem::itemImage);
    f("itemButton", &StoreItem::itemButton);
}

void StoreItem::Initialize(std::shared_ptr<CustomizableItemData> data, StoreGroupType groupType) {
    CustomizableData = std::move(data);
    CustomizableData->storeItem = this;
    const bool isEarnedByPlay = groupType == StoreGroupType::Progress;

    const auto* collectable = dynamic_cast<CollectableItemData*>(CustomizableData.get());
    if (collectable && collectable->inActiveStoreVisual && !isEarnedByPlay) {
        emptyItemImage->sprite = collectable->inActiveStoreVisual;
    }
    itemImage->sprite = CustomizableData->storeVisual;
    if (CustomizableData->isDefault) CustomizableData->IsUnlocked = true;
    // StorePageItem subscribes after Initialize, so it doesn't hear of tiles that start unlocked.
    SetLockStatus(CustomizableData->IsUnlocked, false);

    itemButton->OnClick.Subscribe(this, [this, isEarnedByPlay] {
        // A locked tile earned by play ignores clicks, while other locked tiles report them so
        // that they can be chosen for purchase. The lock is read at the click, not when the tile
        // is built.
        if (IsUnlocked || !isEarnedByPlay) OnItemClicked(*this);
    });
}

void StoreItem::SetLockStatus(bool isUnlocked, bool isProgressItem) {
    emptyItemImage->node().SetActive(!isUnlocked);
    itemImage->node().SetActive(isUnlocked);
    IsUnlocked = isUnlocked;
    if (isUnlocked && !isProgressItem) OnItemUnlocked(*this);
}

}  // namespace game
