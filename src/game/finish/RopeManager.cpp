/*
 * Redraws the balloon's string point by point from its lower end, with each trailing point
 * starting from the one below it. OnCreate finds the line and the player, OpenRope shows the
 * string in its rest shape, and OnLateUpdate bends it while it is visible.
 */
#include "game/finish/RopeManager.h"

#include "engine/core/Fields.h"
#include "engine/render/LineRenderer.h"
#include "game/player/PlayerController.h"

namespace game {

void RopeManager::Describe(engine::Fields<RopeManager>& f) {
    f("lerpSpeed", &RopeManager::lerpSpeed)("lerpStartPoint", &RopeManager::lerpStartPoint);
    f("stabilPointDistance", &RopeManager::stabilPointDistance)("topPointReferance", &RopeManager::topPointReferance);
}

void RopeManager::OnCreate() {
    _line = node().GetInChildren<engine::LineRenderer>(engine::Search::All);
    _controller = node().GetInParents<PlayerController>();
    const int trailing = static_cast<int>(_line->points.size()) - lerpStartPoint;
    _perPointDistance = _line->points.at(trailing - 1).y / static_cast<float>(trailing);
}

void RopeManager::OpenRope() {
    _line->SetEnabled(true);
    UpdatePoints(true);
}

void RopeManager::CloseRope() {
    if (_line) _line->SetEnabled(false);
}

void RopeManager::OnLateUpdate() {
    if (_line->IsEnabled()) UpdatePoints(false);
}

void RopeManager::UpdatePoints(bool force) {
    std::vector<engine::Vec3>& points = _line->points;
    const engine::Vec3 up = node().Up();
    const bool runsAlongZ = std::abs(engine::Normalized(_controller->GetRoadForward()).z) > 0.9f;
    // Index of the axis across the road: x (0) when the road runs along z, otherwise z (2). Only
    // this coordinate lags.
    const int sideways = runsAlongZ ? 0 : 2;
    for (int i = 0; i < std::ssize(points); ++i) {
        // Point 0 has no neighbour below it to hang from, so one point is stiff even when
        // lerpStartPoint is 0.
        if (i < std::max(lerpStartPoint, 1)) {
            points[i] = node().Position() + up * stabilPointDistance * static_cast<float>(i);
            continue;
        }
        engine::Vec3 target = points[i - 1] + up * _perPointDistance;
        if (!force) target[sideways] = engine::Lerp(points[i][sideways], target[sideways], lerpSpeed);
        points[i] = target;
    }
    topPointReferance->SetPosition(points.back());
}

}  // namespace game
