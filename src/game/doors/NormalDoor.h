#pragma once

#include "game/doors/DoorBase.h"

namespace game {

/// Changes the live count at once.
class NormalDoor : public DoorBase {
public:
    NormalDoor() : DoorBase(DoorType::Normal) {}
};

}  // namespace game
