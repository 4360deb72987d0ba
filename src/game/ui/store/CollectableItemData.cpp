/*
 * Describes a pickup item's fields on top of the shared ones: its group type and locked-tile
 * picture.
 */
#include "game/ui/store/CollectableItemData.h"

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void CollectableItemData::Describe(engine::Fields<CollectableItemData>& f) {
    f.Base<CustomizableItemData>()("type", &CollectableItemData::type);
    f("inActiveStoreVisual", &CollectableItemData::inActiveStoreVisual);
}

}  // namespace game
