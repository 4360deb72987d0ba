/*
 * Registers the concrete mini-game components with the engine, each under a string equal to its
 * class name. MiniGameControlBase and MiniGameDoorBase are absent because neither can be created
 * on its own: one is abstract, the other has a protected constructor.
 */
#include "game/Register.h"

#include "game/minigames/BarControl.h"
#include "game/minigames/MilkMiniGameControl.h"
#include "game/minigames/MilkMiniGameDoor.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/SlapMiniGame.h"
#include "game/minigames/SlapMiniGameDoor.h"

namespace game {

void RegisterMiniGameTypes() {
    engine::RegisterComponent<BarControl>("BarControl");
    engine::RegisterComponent<MilkMiniGameControl>("MilkMiniGameControl");
    engine::RegisterComponent<MilkMiniGameDoor>("MilkMiniGameDoor");
    engine::RegisterComponent<MiniGameController>("MiniGameController");
    engine::RegisterComponent<SlapMiniGame>("SlapMiniGame");
    engine::RegisterComponent<SlapMiniGameDoor>("SlapMiniGameDoor");
}

}  // namespace game
