/*
 * Describes a character item's fields, the shared ones of CustomizableItemData first, then its set
 * type and two progress pictures.
 */
#include "game/ui/store/CharacterItemData.h"

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void CharacterItemData::Describe(engine::Fields<CharacterItemData>& f) {
    f.Base<CustomizableItemData>()("characterItemSetType", &CharacterItemData::characterItemSetType);
    f("progressVisual", &CharacterItemData::progressVisual)("backgroundVisual", &CharacterItemData::backgroundVisual);
}

}  // namespace game
