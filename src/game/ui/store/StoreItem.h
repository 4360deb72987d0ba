/*
 * Declares the tile that shows one store item, raises events for clicks and unlocks, and gives its
 * owner switches for the selection mark and the search light.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/ui/store/StorePage.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

/// The tile of one item.
class StoreItem : public engine::Component {
public:
    engine::Ref<engine::Node> pickImage;       // marks the selection
    engine::Ref<engine::Node> searchingImage;  // the light of a random unlock
    engine::Ref<engine::Image> emptyItemImage, itemImage;
    engine::Ref<engine::Button> itemButton;
    std::shared_ptr<CustomizableItemData> CustomizableData;
    // The tile's own state, set by SetLockStatus, which leaves the flag in CustomizableData as it
    // is.
    bool IsUnlocked = false;
    engine::Event<StoreItem&> OnItemClicked, OnItemUnlocked;

    static void Describe(engine::Fields<StoreItem>& f);

    void Initialize(std::shared_ptr<CustomizableItemData> data, StoreGroupType groupType);
    // With isProgressItem set, an unlock doesn't raise OnItemUnlocked.
    void SetLockStatus(bool isUnlocked, bool isProgressItem);
    void ItemSelect(bool selected) { pickImage->SetActive(selected); }
    void SetRandomColor() { searchingImage->SetActive(true); }
    void SetUnselectColor() { searchingImage->SetActive(false); }
};

}  // namespace game
