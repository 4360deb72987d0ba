#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"

namespace game {

class CheckPoint;
class FinishController;
class MultipleWayController;
class PlayerTracker;
class SkateController;
class StairController;

/// Moves the player: forward along the level's roads, sideways by the drag, and on request to a spot.
class PlayerController : public engine::Component {
public:
    using Roads = std::vector<engine::Ref<engine::Spline>>;
    /// Who moves the player, and answers the trackers.
    enum class ActiveControlType { spline, stair, multipleWay, finish, skate };

    float yOffset = 0;
    float moveAngle = 0;  // degrees of yaw for each unit still to go sideways
    engine::Ref<PlayerTracker> tracker;
    engine::LayerMask separatorLayer;

    ActiveControlType controlType = ActiveControlType::spline;
    Roads levelRoads;  // those still ahead, the current one first
    engine::Ref<engine::Spline> currentRoad;
    double currentPercent = 0;
    engine::SplineSample currentSplinePoint;
    engine::Vec3 stopPosition{0};
    float currentMotion = 0;  // to the right of the road's centre line
    float targetMotion = 0;
    float minX = 0, maxX = 0;
    float characterWidth = 0.2f;
    bool isOnPlayerControl = false;
    bool isMoving = false;
    float speedMultiplier = 1;

    engine::Event<bool, bool> LevelCompleted;  // success, and whether the final hug is due
    engine::Event<> MovedTargetSpot;

    static void Describe(engine::Fields<PlayerController>& f);

    void InitPlayer(Roads levelComputers);
    void UpdateBorderLimits(float roadWidth);
    void UpdateLimitRatios(float newRatio);
    /// Stands still as at a start: no walk, whole side limits, full speed, the plain tracker.
    void ResetControl();
    void ResetPosition();
    void RestartOnCheckPoint(Roads levelComputers, CheckPoint& point);

    void StartControl() { isOnPlayerControl = true; }
    void StopControl();
    /// Takes up the road again from wherever the player stands.
    void ContinueControl();
    void ContinueFollow() { isOnPlayerControl = true; }
    void SetControlType(ActiveControlType type) { controlType = type; }
    /// Walks to the spot and turns as it does; returns the seconds that takes at full speed.
    float MoveDoorSpot(const engine::Node& targetSpot);
    void CancelWalk();

    void SpeedDown() { speedMultiplier = 0.5f; }
    void SpeedUp() { speedMultiplier = 1; }
    float GetSpeedMultiplier() const { return speedMultiplier; }
    bool IsMoving() const { return isMoving; }
    bool IsOnPlayerControl() const { return isOnPlayerControl; }
    bool IsOnAir() const;

    // For whoever moves the player
    /// False, with nothing moved, at the end of the last road.
    bool MoveOnSpline(float totalMove);
    /// One sideways step, for a player that has just been put on the centre line.
    void MoveHorizontal();
    void UpdateMotion();
    void UpdateMotion(float newMotion) { currentMotion = targetMotion = newMotion; }
    float GetMotionDiff() const { return targetMotion - currentMotion; }
    engine::Vec3 GetCurrentMotion() const { return currentSplinePoint.right * currentMotion; }
    engine::Vec3 GetRoadForward() const { return currentSplinePoint.forward; }
    const engine::SplineSample& GetRoadSample() const { return currentSplinePoint; }
    void UpdateRoadSample(const engine::SplineSample& sample) { currentSplinePoint = sample; }
    void ResetFinger();
    /// The nearest sideways offset from the player that keeps a prop on the road.
    float GetPropLocalBound(float propMotion) const;

    void StartSplineTracker();
    void StopSplineTracker();
    void StartSmoothTracker();
    void StopSmoothTracker();
    engine::Vec3 GetTrackerPosition(float distance, engine::Vec3& forward) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void PlaceAt(double percent);
    float FrameStep() const;
    void ReadDrag();
    void Yaw();
    void AvoidSeparators();
    engine::Routine Walk(float distance, engine::Quat facing);
    engine::Vec3 GetSplineTrackerPosition(float distance, engine::Vec3& forward) const;
    void OnFinishControlCompleted(bool isNeedHug);

    engine::Ref<StairController> _stairController;
    engine::Ref<MultipleWayController> _multipleWayController;
    engine::Ref<SkateController> _skateController;
    engine::Ref<FinishController> _finishControl;
    engine::Vec2 _lastTouchPoint{0};
    std::int64_t _lastTouchFrame = -1;
    float _roadWidth = 0;
    engine::Task _walk;
    engine::Tween _turn;
};

}  // namespace game
