/*
 * Adds to a store item a character set type and the two pictures that ProgressionPanel hands to
 * its progress widget.
 */
#pragma once

#include "game/common/CharacterType.h"
#include "game/ui/store/CustomizableItemData.h"

namespace game {

/// A character set in the store.
struct CharacterItemData : CustomizableItemData {
    // StoreManager finds the character pages by comparing their storeItemType with this text.
    static constexpr std::string_view kTypeName = "Store.Scripts.ItemData.CharacterItemData";

    std::shared_ptr<engine::Sprite> progressVisual, backgroundVisual;
    CharacterType characterItemSetType = CharacterType::Basic;

    static void Describe(engine::Fields<CharacterItemData>& f);
    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace game
