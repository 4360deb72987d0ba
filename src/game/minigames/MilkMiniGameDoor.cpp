/*
 * Aims the door's camera by making one node both its follow and its look-at target, and lets go by
 * clearing both.
 */
#include "game/minigames/MilkMiniGameDoor.h"

namespace game {

void MilkMiniGameDoor::Describe(engine::Fields<MilkMiniGameDoor>& f) {
    f.Base<MiniGameDoorBase>();
    f("levelOrders", &MilkMiniGameDoor::levelOrders)("finishSpot", &MilkMiniGameDoor::finishSpot);
}

void MilkMiniGameDoor::SetCameraToPlayer(engine::Node& player) { gameCamera->follow = gameCamera->lookAt = player; }

void MilkMiniGameDoor::StopCamera() { gameCamera->follow = gameCamera->lookAt = nullptr; }

}  // namespace game
