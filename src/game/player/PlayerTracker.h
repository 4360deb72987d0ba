#pragma once

#include "engine/scene/Node.h"

namespace game {

class PlayerController;

/// Keeps its node a set distance ahead of the player along the track.
class PlayerTracker : public engine::Component {
public:
    engine::Ref<PlayerController> player;
    float startPoseDistance = 0;
    float smoothTrackerDistance = 0;
    float hardTrackerDistance = 0;
    float smoothLerp = 0;    // a second
    float xFollowRatio = 0;  // the share of the player's sideways offset that it copies
    bool isSplineMode = true;
    bool isSmoothLerp = false;

    static void Describe(engine::Fields<PlayerTracker>& f);

    void ResetTracker() { Follow(1); }
    void StartSplineMode();
    /// Rides along as a child of the player.
    void StopSplineMode();
    void StartSmoothMode() { isSmoothLerp = true; }
    void StopSmoothMode() { isSmoothLerp = false; }

    void OnLateUpdate() override;

private:
    void Follow(float share);
};

}  // namespace game
