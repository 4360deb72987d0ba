/*
 * Offers two unlocked character sets as the gate is set up. The high door gets a newly opened set
 * if there is one, otherwise a drawn one; the low door gets a draw that excludes the first. Both
 * go into a stored used list, so later gates favour other sets.
 */
#include "game/doors/ChoiceDoorManager.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/common/UsedList.h"
#include "game/doors/ChoiceDoor.h"
#include "game/ui/progress/CharacterProgressManager.h"

namespace game {

namespace {

std::string SetNameOf(const CharacterProgressData& character) {
    return std::string(engine::EnumName(character.characterItemSetType));
}

}  // namespace

void ChoiceDoorManager::InitDoorManager() {
    DoorManagerBase::InitDoorManager();

    const auto& unlocked = CharacterProgressManager::instance->unlockedCharacters;
    // Runs parallel to the unlocked characters, so an index drawn from the names also fits that
    // list.
    std::vector<std::string> names;
    for (const auto& character : unlocked) {
        engine::log::Info("random list : {}", names.emplace_back(SetNameOf(*character)));
    }
    auto left = CharacterProgressManager::instance->GetNewlyOpenIfExist();
    engine::log::Info("{}", left ? "forcedItem : " + SetNameOf(*left) : "no forced item");
    // Draw must not be given an empty list.
    if (unlocked.empty()) return;

    UsedList<std::string> usedTypes("ChoiceDoorManagerUsedTypesV2");
    if (left) {
        usedTypes.Add(SetNameOf(*left));
    } else {
        left = unlocked[usedTypes.Draw(names)];
    }
    Offer(Slot::high, *left);
    // With a single unlocked set the exclusion cannot hold, and both doors offer the same one.
    Offer(Slot::low, *unlocked[usedTypes.Draw(names, {.excluded = SetNameOf(*left)})]);
}

void ChoiceDoorManager::Offer(Slot slot, const CharacterProgressData& character) {
    DoorIn<ChoiceDoor>(slot).characterID = character.characterItemSetType;
    ActiveDoor().GetDoorSprite(slot)->sprite = character.doorVisual;
    ActiveDoor().GetNameDoorText(slot)->text = character.characterName;
}

}  // namespace game
