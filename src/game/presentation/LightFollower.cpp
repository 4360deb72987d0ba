/*
 * Turns the light each late update by the road's flattened heading, applied about the up axis to
 * the rotation saved at start.
 */
#include "game/presentation/LightFollower.h"

#include "game/player/PlayerController.h"

namespace game {

void LightFollower::Describe(engine::Fields<LightFollower>& f) { f("player", &LightFollower::player); }

void LightFollower::OnLateUpdate() {
    const float heading = engine::SignedAngle(engine::kForward, engine::Flat(player->GetRoadForward()), engine::kUp);
    node().SetRotation(engine::AngleAxis(heading, engine::kUp) * defaultRotation);
}

}  // namespace game
