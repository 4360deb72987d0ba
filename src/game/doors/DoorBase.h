#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The trigger of one door of a gate.
class DoorBase : public engine::Component {
public:
    enum class DoorType { Effect, Challenge, Normal, MiniGame, Finish, Choice };
    /// A door's slot in its gate. In a mixed gate the high one is good and the low one bad.
    enum class DoorValueType { low, middle, high };

    DoorValueType valueType = DoorValueType::low;
    float value = 0;  // the change of the live count

    static void Describe(engine::Fields<DoorBase>& f);

    DoorType GetDoorType() const { return doorType; }
    /// Hides the gate that the door stands in, if any.
    virtual void OnEntered();

protected:
    explicit DoorBase(DoorType type) : doorType(type) {}

private:
    DoorType doorType;
};

}  // namespace game
