/*
 * Registers the player components with the engine, each under a string name, in one function.
 */
#include "game/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/player/BuoncingTiktokBall.h"
#include "game/player/CollectItem.h"
#include "game/player/CollectItemGroup.h"
#include "game/player/ContinuousCollectibleObject.h"
#include "game/player/EnemyGroup.h"
#include "game/player/Follower.h"
#include "game/player/FollowerProp.h"
#include "game/player/FollowerVisualManager.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTracker.h"
#include "game/player/PropController.h"
#include "game/player/ProximitySwitch.h"
#include "game/player/RigidBodyPart.h"
#include "game/player/VisualController.h"

namespace game {

// The registered names are plain literals and do not follow the classes. Renaming a class leaves
// its registered name as it was, and changing a literal changes the name by which the type is
// known to the engine. A new component of this folder needs its own line here.
void RegisterPlayerTypes() {
    engine::RegisterComponent<PlayerManager>("PlayerManager");
    engine::RegisterComponent<VisualController>("VisualController");
    engine::RegisterComponent<PlayerController>("PlayerController");
    engine::RegisterComponent<PlayerTracker>("PlayerTracker");
    engine::RegisterComponent<PlayerCollisionDetector>("PlayerCollisionDetector");
    engine::RegisterComponent<PlayerAnimationController>("PlayerAnimationController");
    // This type has no header of its own name among the includes; its declaration comes in through
    // one of the others, as does that of FollowerSelection.
    engine::RegisterComponent<PlayerAnimationListener>("PlayerAnimationListener");
    engine::RegisterComponent<CollectItem>("CollectItem");
    engine::RegisterComponent<CollectItemGroup>("CollectItemGroup");
    engine::RegisterComponent<EnemyGroup>("EnemyGroup");
    engine::RegisterComponent<ContinuousCollectibleObject>("ContinuousCollectibleObject");
    engine::RegisterComponent<ProximitySwitch>("ProximitySwitch");
    // The literal repeats the spelling of the class letter for letter, as the other registrations
    // do.
    engine::RegisterComponent<BuoncingTiktokBall>("BuoncingTiktokBall");
    engine::RegisterComponent<Follower>("Follower");
    engine::RegisterComponent<FollowerProp>("FollowerProp");
    engine::RegisterComponent<FollowerVisualManager>("FollowerVisualManager");
    engine::RegisterComponent<PropController>("PropController");
    engine::RegisterComponent<RigidBodyPart>("RigidBodyPart");
    engine::RegisterComponent<FollowerSelection>("FollowerSelection");
}

}  // namespace game
