#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/common/CharacterType.h"
#include "game/doors/DoorOptions.h"

namespace game {

/// A gate: two or three doors across the road, which all vanish when one is entered.
class DoorManagerBase : public engine::Component {
public:
    /// A good and a bad door; two doors of one sign; three of one sign.
    enum class ManagerType { oneOptionDoors, twoOptionDoors, threeOptionDoors };

    ManagerType managerType = ManagerType::oneOptionDoors;
    DoorOptions oneOptionDoors, twoOptionDoors, threeOptionDoors;  // those not shown may be left out
    engine::Material badMaterial, veryBadMaterial, worstMaterial;
    std::vector<engine::Ref<engine::Node>> goodParticles, badParticles;
    engine::Ref<engine::Node> goodBurst, badBurst;  // optional
    engine::Ref<engine::Node> preDoor;              // the check before a gate that stops the run; optional
    float highValue = 0, midValue = 0, lowValue = 0;
    bool isGoodDoor = false;
    std::vector<DoorBase::DoorValueType> doorOrders;  // who stands in the high, middle and low door's place

    static void Describe(engine::Fields<DoorManagerBase>& f);
    static std::string GetValueString(float value);

    virtual void DisableDoors() = 0;
    virtual void InitDoorManager();
    virtual void OnCharacterSelected(CharacterType /*selectedCharacter*/) {}

    void SetDoorPositions();
    /// Shows the burst that suits the door, where the door stands.
    void ShowBurst(const DoorBase& door);

protected:
    using Slot = DoorBase::DoorValueType;

    /// The variant that is shown.
    DoorOptions& ActiveDoor();
    /// Its slots, in the order in which they are filled: high, low, middle.
    std::span<const Slot> Slots() const;
    bool IsMixed() const { return managerType == ManagerType::oneOptionDoors; }
    bool IsGood(Slot slot) const { return IsMixed() ? slot == Slot::high : isGoodDoor; }
    /// Gives each door its value and, but for a mixed gate, its value text.
    void SetDoorValues();
    void HideActiveDoor();

    template <class T>
    static const T& BySlot(Slot slot, const T& high, const T& middle, const T& low) {
        return slot == Slot::high ? high : slot == Slot::middle ? middle : low;
    }
    template <class Door>
    Door& DoorIn(Slot slot) {
        return dynamic_cast<Door&>(*ActiveDoor().GetDoor(slot));
    }

private:
    void SetActiveDoor();
    void SetDoorColors();
};

}  // namespace game
