/*
 * Spins its node by elapsed time, then points each pickup found under it against the stage's
 * forward direction.
 */
#include "game/level/PlatformRotater.h"

#include "game/level/Stage.h"
#include "game/player/CollectItem.h"

namespace game {

void PlatformRotater::Describe(engine::Fields<PlatformRotater>& f) { f("turnSpeed", &PlatformRotater::turnSpeed); }

void PlatformRotater::OnCreate() {
    stage = node().GetInParents<Stage>();
    rotateCollects = node().GetAllInChildren<CollectItem>();
}

void PlatformRotater::OnUpdate() {
    node().Rotate(turnSpeed * engine::Time().delta, engine::kUp);
    // Done after the turn, because the children turn along with the node.
    for (const auto& item : rotateCollects) item->node().SetForward(-stage->node().Forward());
}

}  // namespace game
