#pragma once

#include <vector>

#include "game/doors/DoorBase.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class Follower;

/// One variant of a gate. Each door stands under a parent of its own, with its frame, picture and texts.
class DoorOptions {
public:
    using Slot = DoorBase::DoorValueType;

    engine::Ref<engine::Node> doorsParent;

    static void Describe(engine::Fields<DoorOptions>& f);

    void InitDoor();
    void DisableDoors();

    /// Null for a slot that the variant does not have.
    engine::Ref<DoorBase> GetDoor(Slot slot) const;
    /// These are for the slots that it has.
    engine::Node& GetDoorParent(Slot slot) const;
    engine::Ref<Follower> GetDoorFollower(Slot slot) const;
    engine::Ref<engine::WorldText> GetNameDoorText(Slot slot) const { return TaggedText(slot, "DoorName"); }
    engine::Ref<engine::WorldText> GetValueDoorText(Slot slot) const { return TaggedText(slot, "DoorValue"); }
    engine::Ref<engine::SpriteRenderer> GetDoorSprite(Slot slot) const;

private:
    engine::Ref<engine::WorldText> TaggedText(Slot slot, std::string_view tag) const;

    std::vector<engine::Ref<DoorBase>> doors;
};

}  // namespace game
