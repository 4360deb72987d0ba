/*
 * Registers the level components with the engine, each under a string equal to its class name.
 */
#include "game/Register.h"

#include "game/level/BakeManager.h"
#include "game/level/CheckPoint.h"
#include "game/level/EnviorenmentController.h"
#include "game/level/LevelManager.h"
#include "game/level/PlatformRotater.h"
#include "game/level/PooleableObject.h"
#include "game/level/RuntimeLevelCreator.h"
#include "game/level/Separator.h"
#include "game/level/Stage.h"

namespace game {

// Level has no entry here; RuntimeLevelCreator adds that component in code. ObjectPool has none
// either: it is abstract, so only a class that implements Release can be created.
void RegisterLevelTypes() {
    engine::RegisterComponent<BakeManager>("BakeManager");
    engine::RegisterComponent<CheckPoint>("CheckPoint");
    engine::RegisterComponent<EnviorenmentController>("EnviorenmentController");
    engine::RegisterComponent<LevelManager>("LevelManager");
    engine::RegisterComponent<PlatformRotater>("PlatformRotater");
    engine::RegisterComponent<PooleableObject>("PooleableObject");
    engine::RegisterComponent<RuntimeLevelCreator>("RuntimeLevelCreator");
    engine::RegisterComponent<Separator>("Separator");
    engine::RegisterComponent<Stage>("Stage");
}

}  // namespace game
