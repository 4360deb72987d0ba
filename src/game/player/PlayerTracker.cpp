/*
 * Places the tracker's node in one of two modes: in spline mode Follow pulls it towards a point
 * ahead of the player, otherwise it rides as the player's child and only its forward is set.
 * Either way the player reference must be set before the first late update.
 */
#include "game/player/PlayerTracker.h"

#include "engine/core/Fields.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerTracker::Describe(engine::Fields<PlayerTracker>& f) {
    f("player", &PlayerTracker::player)("startPoseDistance", &PlayerTracker::startPoseDistance);
    f("smoothTrackerDistance", &PlayerTracker::smoothTrackerDistance);
    f("hardTrackerDistance", &PlayerTracker::hardTrackerDistance);
    f("smoothLerp", &PlayerTracker::smoothLerp)("xFollowRatio", &PlayerTracker::xFollowRatio);
    f("isSmoothLerp", &PlayerTracker::isSmoothLerp);
}

void PlayerTracker::StartSplineMode() {
    // The parent is cleared only when the mode goes from off to on; a repeated call changes
    // nothing.
    if (!std::exchange(isSplineMode, true)) node().SetParent(nullptr);
}

void PlayerTracker::StopSplineMode() {
    isSplineMode = false;
    node().SetParent(&player->node());
}

void PlayerTracker::OnLateUpdate() {
    if (isSplineMode) {
        // With smoothLerp at 5 and a frame of 0.02 seconds the share is 0.1, a tenth of the gap; a
        // share of 1 covers it all.
        Follow(isSmoothLerp ? engine::Time().delta * smoothLerp : 1);
    } else {
        node().SetForward(player->GetRoadForward());
    }
}

void PlayerTracker::Follow(float share) {
    const float runDistance = isSmoothLerp ? smoothTrackerDistance : hardTrackerDistance;
    engine::Vec3 direction = engine::kForward;
    const engine::Vec3 ahead = player->GetTrackerPosition(player->IsMoving() ? runDistance : startPoseDistance, direction);
    node().SetPosition(engine::Lerp(node().Position(), ahead + player->GetCurrentMotion() * xFollowRatio, share));
    node().SetForward(engine::Lerp(node().Forward(), direction, share));
}

}  // namespace game
