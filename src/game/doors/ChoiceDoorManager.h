#pragma once

#include "game/doors/DoorManagerBase.h"

namespace game {

/// A gate that offers two of the unlocked character sets.
class ChoiceDoorManager : public DoorManagerBase {
public:
    void InitDoorManager() override;
    void DisableDoors() override { HideActiveDoor(); }
};

}  // namespace game
