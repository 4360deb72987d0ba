/*
 * Sets up a gate of plain doors and gives each one the good or bad half of a drawn icon pair.
 */
#include "game/doors/NormalDoorManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/common/UsedList.h"

namespace game {

void NormalDoorIcon::Describe(engine::Fields<NormalDoorIcon>& f) {
    f("goodIcon", &NormalDoorIcon::goodIcon)("badIcon", &NormalDoorIcon::badIcon);
}

void NormalDoorManager::Describe(engine::Fields<NormalDoorManager>& f) {
    f.Base<DoorManagerBase>()("normalDoorIcons", &NormalDoorManager::normalDoorIcons);
}

void NormalDoorManager::InitDoorManager() {
    DoorManagerBase::InitDoorManager();
    SetDoorValues();
    // A draw needs at least one pair. The door values are already set by now, so only the pictures
    // are left as they were.
    if (normalDoorIcons.empty()) return;

    UsedList<int> usedIndexs("UsedNormalDoors");
    const NormalDoorIcon* pair = nullptr;
    for (const Slot slot : Slots()) {
        // The doors of a mixed gate show the two halves of one pair.
        if (!pair || !IsMixed()) pair = &normalDoorIcons[DrawIndex(usedIndexs, normalDoorIcons.size())];
        ActiveDoor().GetDoorSprite(slot)->sprite = IsGood(slot) ? pair->goodIcon : pair->badIcon;
    }
}

}  // namespace game
