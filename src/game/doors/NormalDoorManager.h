/*
 * Declares a gate of plain doors that take their pictures from a list of good and bad icon pairs.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/doors/DoorManagerBase.h"

namespace game {

struct NormalDoorIcon {
    std::shared_ptr<engine::Sprite> goodIcon, badIcon;

    static void Describe(engine::Fields<NormalDoorIcon>& f);
};

/// A gate of plain doors.
class NormalDoorManager : public DoorManagerBase {
public:
    // May be empty; the doors then keep their own sprites.
    std::vector<NormalDoorIcon> normalDoorIcons;

    static void Describe(engine::Fields<NormalDoorManager>& f);

    void InitDoorManager() override;
    void DisableDoors() override { HideActiveDoor(); }
};

}  // namespace game
