#pragma once

#include "game/doors/DoorManagerBase.h"

namespace game {

struct CharacterProgressData;

/// A gate that offers two of the unlocked character sets.
class ChoiceDoorManager : public DoorManagerBase {
public:
    void InitDoorManager() override;
    void DisableDoors() override { HideActiveDoor(); }

private:
    void Offer(Slot slot, const CharacterProgressData& character);
};

}  // namespace game
