/*
 * The set-up and removal that gates have in common. InitDoorManager shows the variant that
 * managerType names, then colours and arranges its doors. SetActiveDoor has to run first, because
 * it fills the door list that the later steps search. Derived gates call SetDoorValues when they
 * need values, and HideActiveDoor once a door is entered; DoorBase then asks for the burst.
 */
#include "game/doors/DoorManagerBase.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/render/WorldText.h"

namespace game {

void DoorManagerBase::Describe(engine::Fields<DoorManagerBase>& f) {
    f("managerType", &DoorManagerBase::managerType);
    f("oneOptionDoors", &DoorManagerBase::oneOptionDoors);
    f("twoOptionDoors", &DoorManagerBase::twoOptionDoors);
    f("threeOptionDoors", &DoorManagerBase::threeOptionDoors);
    f("badMaterial", &DoorManagerBase::badMaterial);
    f("veryBadMaterial", &DoorManagerBase::veryBadMaterial);
    f("worstMaterial", &DoorManagerBase::worstMaterial);
    f("goodParticles", &DoorManagerBase::goodParticles);
    f("badParticles", &DoorManagerBase::badParticles);
    f("goodBurst", &DoorManagerBase::goodBurst);
    f("badBurst", &DoorManagerBase::badBurst);
    f("preDoor", &DoorManagerBase::preDoor);
    f("highValue", &DoorManagerBase::highValue);
    f("midValue", &DoorManagerBase::midValue);
    f("lowValue", &DoorManagerBase::lowValue);
    f("isGoodDoor", &DoorManagerBase::isGoodDoor);
    f("doorOrders", &DoorManagerBase::doorOrders);
}

std::string DoorManagerBase::GetValueString(float value) {
    // The sign is written separately, so the number goes in without its own: -3 becomes "-", "3"
    // and "K".
    return (value > 0 ? "+" : "-") + engine::FormatNumber(std::abs(value)) + "K";
}

void DoorManagerBase::InitDoorManager() {
    SetActiveDoor();
    SetDoorColors();
    SetDoorPositions();
}

DoorOptions& DoorManagerBase::ActiveDoor() {
    if (IsMixed()) return oneOptionDoors;
    return managerType == ManagerType::twoOptionDoors ? twoOptionDoors : threeOptionDoors;
}

std::span<const DoorManagerBase::Slot> DoorManagerBase::Slots() const {
    // The middle slot stands last so that a gate of two can simply take the first two.
    static constexpr Slot kSlots[] = {Slot::high, Slot::low, Slot::middle};
    return std::span(kSlots).first(managerType == ManagerType::threeOptionDoors ? 3 : 2);
}

void DoorManagerBase::SetActiveDoor() {
    // Variants left out of the asset have no parent node. The chosen one must have it, as it is
    // used unchecked below.
    for (const DoorOptions* variant : {&oneOptionDoors, &twoOptionDoors, &threeOptionDoors}) {
        if (variant->doorsParent) variant->doorsParent->SetActive(false);
    }
    ActiveDoor().doorsParent->SetActive(true);
    ActiveDoor().InitDoor();
}

void DoorManagerBase::SetDoorColors() {
    // Mixed and good gates keep the materials and particles they came with.
    if (IsMixed() || isGoodDoor) return;
    for (const Slot slot : Slots()) {
        const engine::Ref<engine::MeshRenderer> frame = ActiveDoor().GetDoorParent(slot).Get<engine::MeshRenderer>();
        // In a bad gate the scale runs downwards: the high slot gets the worst material and the
        // low slot the mildest.
        frame->material = BySlot(slot, worstMaterial, veryBadMaterial, badMaterial);
    }
    for (const auto& particle : goodParticles) particle->SetActive(false);
    for (const auto& particle : badParticles) particle->SetActive(true);
}

void DoorManagerBase::SetDoorPositions() {
    // All places are read before any door moves, since a moved door would hand on its new place.
    // They are the current ones, so a second call rearranges the result of the first.
    std::vector<engine::Vec3> doorPositions;
    for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
        if (slot == Slot::middle && managerType != ManagerType::threeOptionDoors) continue;
        doorPositions.push_back(ActiveDoor().GetDoorParent(slot).LocalPosition());
    }
    // Too few orders leave the doors where they are; surplus ones are ignored.
    if (doorOrders.size() < doorPositions.size()) return;
    for (std::size_t i = 0; i < doorPositions.size(); ++i) {
        // Orders of low, high, middle put the low door in the high place, the high door in the
        // middle place and the middle door in the low place.
        ActiveDoor().GetDoorParent(doorOrders[i]).SetLocalPosition(doorPositions[i]);
    }
}

void DoorManagerBase::SetDoorValues() {
    for (const Slot slot : Slots()) {
        const float value = BySlot(slot, highValue, midValue, lowValue);
        // The number is set for each kind of gate, but a mixed one shows no text for it.
        ActiveDoor().GetDoor(slot)->value = value;
        if (!IsMixed()) ActiveDoor().GetValueDoorText(slot)->text = GetValueString(value);
    }
}

void DoorManagerBase::HideActiveDoor() {
    ActiveDoor().DisableDoors();
    ActiveDoor().doorsParent->SetActive(false);
    // A run that comes this way again after a restart at a checkpoint meets no door, so nothing must wait for one.
    if (preDoor) preDoor->SetActive(false);
}

void DoorManagerBase::ShowBurst(const DoorBase& door) {
    // A value of zero counts as good.
    const engine::Ref<engine::Node> burst = door.value < 0 ? badBurst : goodBurst;
    if (!burst) return;
    // Only X follows the door, converted to the gate's space; the burst keeps its own height and
    // depth.
    burst->SetLocalPosition(engine::Axis::X, node().PointToLocal(door.node().Position()).x);
    burst->SetActive(true);
}

}  // namespace game
