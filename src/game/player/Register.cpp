#include "game/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/player/CollectItem.h"
#include "game/player/CollectItemGroup.h"
#include "game/player/ContinuousCollectibleObject.h"
#include "game/player/EnemyGroup.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTracker.h"
#include "game/player/ProximitySwitch.h"
#include "game/player/VisualController.h"

namespace game {

void RegisterPlayerTypes() {
    engine::RegisterComponent<PlayerManager>("PlayerManager");
    engine::RegisterComponent<VisualController>("VisualController");
    engine::RegisterComponent<PlayerController>("PlayerController");
    engine::RegisterComponent<PlayerTracker>("PlayerTracker");
    engine::RegisterComponent<PlayerCollisionDetector>("PlayerCollisionDetector");
    engine::RegisterComponent<PlayerAnimationController>("PlayerAnimationController");
    engine::RegisterComponent<PlayerAnimationListener>("PlayerAnimationListener");
    engine::RegisterComponent<CollectItem>("CollectItem");
    engine::RegisterComponent<CollectItemGroup>("CollectItemGroup");
    engine::RegisterComponent<EnemyGroup>("EnemyGroup");
    engine::RegisterComponent<ContinuousCollectibleObject>("ContinuousCollectibleObject");
    engine::RegisterComponent<ProximitySwitch>("ProximitySwitch");
}

}  // namespace game
