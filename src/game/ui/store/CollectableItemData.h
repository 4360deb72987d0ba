#pragma once

#include "game/player/CollectItemGroup.h"
#include "game/ui/store/CustomizableItemData.h"

namespace game {

/// A look of the pickups in the store.
struct CollectableItemData : CustomizableItemData {
    static constexpr std::string_view kTypeName = "Store.Scripts.ItemData.CollectableItemData";

    CollectItemGroup::GroupType type{};
    std::shared_ptr<engine::Sprite> inActiveStoreVisual;  // on the locked tile

    static void Describe(engine::Fields<CollectableItemData>& f);
    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace game
