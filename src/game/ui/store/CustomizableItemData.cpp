/*
 * Describes the fields shared by the store's items; IsUnlocked and storeItem are left out, as they
 * are set while the game runs.
 */
#include "game/ui/store/CustomizableItemData.h"

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void CustomizableItemData::Describe(engine::Fields<CustomizableItemData>& f) {
    f("id", &CustomizableItemData::id)("isDefault", &CustomizableItemData::isDefault);
    f("isComingSoon", &CustomizableItemData::isComingSoon)("storeVisual", &CustomizableItemData::storeVisual);
}

}  // namespace game
