#pragma once

#include "game/minigames/MiniGameDoorBase.h"

namespace game {

/// The door of a climb over a stack of crates.
class MilkMiniGameDoor : public MiniGameDoorBase {
public:
    enum class MoveType { up, down };

    std::vector<MoveType> levelOrders;  // the steps still to take
    engine::Ref<engine::Node> finishSpot;

    MilkMiniGameDoor() : MiniGameDoorBase(MiniGameControlBase::ControlType::milkBox) {}
    static void Describe(engine::Fields<MilkMiniGameDoor>& f);

    void SetCameraToPlayer(engine::Node& player);
    void StopCamera();
};

}  // namespace game
