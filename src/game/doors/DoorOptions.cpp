/*
 * Finds the parts of one gate variant by slot. InitDoor must run first, as the lookups search the
 * list it collects below doorsParent. GetDoorParent steps from a door's trigger to the node above
 * it, and the follower, sprite and texts are looked for under that node.
 */
#include "game/doors/DoorOptions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/player/Follower.h"

namespace game {

void DoorOptions::Describe(engine::Fields<DoorOptions>& f) { f("doorsParent", &DoorOptions::doorsParent); }

void DoorOptions::InitDoor() { doors = doorsParent->GetAllInChildren<DoorBase>(); }

void DoorOptions::DisableDoors() {
    for (const auto& door : doors) door->node().SetActive(false);
}

// The first door with the slot wins; a slot without a door gives null.
engine::Ref<DoorBase> DoorOptions::GetDoor(Slot slot) const {
    for (const auto& door : doors) {
        if (door->valueType == slot) return door;
    }
    return nullptr;
}

// The slot must have a door, and the door a parent: neither is checked.
engine::Node& DoorOptions::GetDoorParent(Slot slot) const { return *GetDoor(slot)->node().Parent(); }

engine::Ref<Follower> DoorOptions::GetDoorFollower(Slot slot) const {
    return GetDoorParent(slot).GetInChildren<Follower>(engine::Search::All);
}

engine::Ref<engine::SpriteRenderer> DoorOptions::GetDoorSprite(Slot slot) const {
    return GetDoorParent(slot).GetInChildren<engine::SpriteRenderer>();
}

engine::Ref<engine::WorldText> DoorOptions::TaggedText(Slot slot, std::string_view tag) const {
    for (const engine::Node* child : GetDoorParent(slot).Children()) {
        // Only direct children are compared, and the first with the tag settles the result.
        if (child->tag == tag) return child->GetInChildren<engine::WorldText>();
    }
    return nullptr;
}

}  // namespace game
