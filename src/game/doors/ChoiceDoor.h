#pragma once

#include "game/common/CharacterType.h"
#include "game/doors/DoorBase.h"

namespace game {

/// Switches the player to another character set.
class ChoiceDoor : public DoorBase {
public:
    CharacterType characterID = CharacterType::Basic;

    ChoiceDoor() : DoorBase(DoorType::Choice) {}

    static void Describe(engine::Fields<ChoiceDoor>& f);
};

}  // namespace game
