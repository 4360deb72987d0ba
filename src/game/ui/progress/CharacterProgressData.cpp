/*
 * Lists a character set's fields by name; IsUnlocked is left out because CharacterProgressManager
 * works it out from the saved ids each time it sets up its progress.
 */
#include "game/ui/progress/CharacterProgressData.h"

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void CharacterProgressData::Describe(engine::Fields<CharacterProgressData>& f) {
    using Self = CharacterProgressData;
    f("id", &Self::id)("characterItemSetType", &Self::characterItemSetType)("characterName", &Self::characterName);
    f("isDefault", &Self::isDefault)("progressVisual", &Self::progressVisual);
    f("backgroundVisual", &Self::backgroundVisual)("doorVisual", &Self::doorVisual);
}

}  // namespace game
