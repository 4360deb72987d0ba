/*
 * Carries the player along a list of road splines and adds a smoothed sideways offset to the
 * centre line. A steered frame runs in a fixed order: MoveOnSpline puts the node on the centre
 * line, the drag changes targetMotion, and UpdateMotion eases currentMotion toward it and shifts
 * the node. MoveDoorSpot runs the same steps in a coroutine without input. StopControl ends
 * steering, and ContinueControl takes it up by projecting the node onto the road. currentRoad must
 * stay the first entry of levelRoads, and controlType names the controller that answers the
 * trackers.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "game/finish/FinishController.h"
#include "game/flow/ABController.h"
#include "game/level/CheckPoint.h"
#include "game/player/PlayerTracker.h"
#include "game/sections/MultipleWayController.h"
#include "game/sections/SkateController.h"
#include "game/sections/StairController.h"

namespace game {
namespace {

constexpr float kSeparatorProbeHeight = 0.1f;
constexpr float kSeparatorProbeRadius = 0.45f;
constexpr float kSeparatorClearance = 0.6f;
constexpr float kSpotTurnSeconds = 0.6f;

/// Moves without touching what lies on the way.
void TeleportPlayer(engine::Node& player, engine::Vec3 position) {
    player.SetPosition(position);
    // Tells the physics body that this was a jump and not a movement through the space between.
    if (auto* body = player.Get<engine::RigidBody>()) body->Teleported();
}

}  // namespace

void PlayerController::Describe(engine::Fields<PlayerController>& f) {
    f("yOffset", &PlayerController::yOffset)("moveAngle", &PlayerController::moveAngle);
    f("tracker", &PlayerController::tracker)("separatorLayer", &PlayerController::separatorLayer);
    f("characterWidth", &PlayerController::characterWidth);
}

void PlayerController::OnCreate() {
    _stairController = node().Get<StairController>();
    _multipleWayController = node().Get<MultipleWayController>();
    _skateController = node().Get<SkateController>();
    _finishControl = node().Get<FinishController>();
    _finishControl->FinishControlCompleted.Subscribe(this, &PlayerController::OnFinishControlCompleted);
}

void PlayerController::OnUpdate() {
    // The sideways step needs a node just put on the centre line. At the end of the last road
    // nothing is placed, and adding the offset again would push the player further out each frame.
    if (isOnPlayerControl && MoveOnSpline(FrameStep())) MoveHorizontal();
}

void PlayerController::OnFinishControlCompleted(bool isNeedHug) {
    StopControl();
    isMoving = false;
    LevelCompleted(true, isNeedHug);
}

bool PlayerController::IsOnAir() const { return _finishControl->IsOnAir(); }

// Starting and stopping

void PlayerController::InitPlayer(Roads levelComputers) {
    levelRoads = std::move(levelComputers);
    // Throws on an empty list, so a level needs at least one road.
    currentRoad = levelRoads.at(0);
    PlaceAt(0);
    UpdateMotion(0);
    node().SetForward(engine::kForward);
    controlType = ActiveControlType::spline;
}

void PlayerController::UpdateBorderLimits(float roadWidth) {
    _roadWidth = roadWidth;
    // Keeps one character width free on each side. A road 4 wide with a width of 0.2 gives (4 -
    // 0.4) / 2 = 1.8, so the offset may run from -1.8 to 1.8.
    maxX = (roadWidth - 2 * characterWidth) / 2;
    minX = -maxX;
}

void PlayerController::UpdateLimitRatios(float newRatio) {
    // Scales the present limits, so repeated calls multiply: two calls with 0.5 leave a quarter.
    // UpdateBorderLimits sets them whole again.
    minX *= newRatio;
    maxX *= newRatio;
}

void PlayerController::ResetControl() {
    CancelWalk();
    node().KillTweens();
    isOnPlayerControl = isMoving = false;
    controlType = ActiveControlType::spline;
    SpeedUp();
    // Works out the limits again from the stored width, which undoes earlier ratios.
    UpdateBorderLimits(_roadWidth);
    StartSplineTracker();
    StopSmoothTracker();
}

void PlayerController::ResetPosition() {
    TeleportPlayer(node(), engine::Vec3(0));
    node().SetRotation(engine::kNoRotation);
    tracker->ResetTracker();
}

void PlayerController::RestartOnCheckPoint(Roads levelComputers, CheckPoint& point) {
    TeleportPlayer(node(), point.node().Position());
    levelRoads = std::move(levelComputers);
    const auto road = std::ranges::find(levelRoads, engine::Ref<engine::Spline>(point.GetPointSpline()));
    // Drops the roads before the checkpoint's own. If that spline is not in the list, nothing is
    // dropped and the first road is used.
    if (road != levelRoads.end()) levelRoads.erase(levelRoads.begin(), road);
    currentRoad = levelRoads.at(0);
    // Needs both the new position and the new currentRoad, as it projects the one onto the other.
    ContinueControl();
    tracker->ResetTracker();
}

void PlayerController::StopControl() {
    isOnPlayerControl = false;
    // Gives up the sideways way still to go, so the player does not drift when control returns.
    targetMotion = currentMotion;
    stopPosition = node().Position();
    // The section that was moving the player is told to stop as well. controlType itself stays, so
    // the trackers keep their source until it is changed.
    if (controlType == ActiveControlType::stair) _stairController->StopStairControl();
    if (controlType == ActiveControlType::skate) _skateController->StopSkateControl();
    if (controlType == ActiveControlType::multipleWay) _multipleWayController->StopMultipleWayControl();
}

void PlayerController::ContinueControl() {
    CancelWalk();
    const engine::Vec3 position = node().Position();
    currentSplinePoint = currentRoad->Project(position);
    currentPercent = currentSplinePoint.percent;
    // The distance to the right of the centre line becomes both current and target offset. A
    // player standing 1.5 to the right goes on at 1.5 and does not slide back to the middle.
    UpdateMotion(glm::dot(position - currentSplinePoint.position, currentSplinePoint.right));
    node().SetPosition(currentSplinePoint.position + GetCurrentMotion());
    node().SetForward(currentSplinePoint.forward);
    controlType = ActiveControlType::spline;
    isOnPlayerControl = isMoving = true;
}

// Forward

float PlayerController::FrameStep() const {
    return ABController::instance->currentMoveSpeed * speedMultiplier * engine::Time().delta;
}

void PlayerController::PlaceAt(double percent) {
    currentPercent = percent;
    currentSplinePoint = currentRoad->Evaluate(percent);
    // Puts the node on the centre line without its sideways offset; the caller adds that through
    // UpdateMotion.
    node().SetPosition(currentSplinePoint.position + engine::kUp * yOffset);
    node().SetForward(currentSplinePoint.forward);
}

bool PlayerController::MoveOnSpline(float totalMove) {
    // The length still ahead on this road, from the current percent to its end.
    const float rest = currentRoad->Length(currentPercent);
    if (totalMove < rest) {
        PlaceAt(currentRoad->Travel(currentPercent, totalMove));
        return true;
    }
    if (levelRoads.size() < 2) return false;
    levelRoads.erase(levelRoads.begin());
    currentRoad = levelRoads.front();
    // What the old road could not take is carried over: with 0.3 left and a step of 0.5, the
    // player lands 0.2 into the next road.
    PlaceAt(currentRoad->Travel(0, totalMove - rest));
    return true;
}

float PlayerController::MoveDoorSpot(const engine::Node& targetSpot) {
    // Comes before targetMotion is changed, because it sets the target to the current offset. The
    // way to the side is then added to where the player really is.
    StopControl();
    CancelWalk();
    const engine::Vec3 way = targetSpot.Position() - node().Position();
    // Splits the way by the road's directions at the start. A spot 6 ahead and 1 to the right
    // gives a walk of 6 and a target 1 further right; at a speed of 3 the method returns 2
    // seconds.
    const float along = std::abs(glm::dot(way, currentSplinePoint.forward));
    targetMotion += glm::dot(way, currentSplinePoint.right);
    _walk = Run(Walk(along, targetSpot.Rotation()));
    return along / ABController::instance->currentMoveSpeed;
}

engine::Routine PlayerController::Walk(float distance, engine::Quat facing) {
    while (distance > 0) {
        const float step = std::min(FrameStep(), distance);
        // At the end of the last road the offset is not added again, but the distance still runs
        // down, so the walk ends and the event is raised.
        if (MoveOnSpline(step)) {
            Yaw();
            UpdateMotion();
        }
        distance -= step;
        co_await engine::EndOfFrame();
    }
    currentMotion = targetMotion;
    _turn = node().TweenRotation(facing, kSpotTurnSeconds);
    // Raised as the turn begins, so listeners start while the player is still turning.
    MovedTargetSpot();
}

void PlayerController::CancelWalk() {
    // Stops both parts, since the turn outlives the walk that started it.
    _walk.Stop();
    _turn.Kill();
}

// Sideways

void PlayerController::MoveHorizontal() {
    ReadDrag();
    // The drag and a separator's correction both change the target freely; this brings it back
    // within the road.
    targetMotion = std::clamp(targetMotion, minX, maxX);
    Yaw();
    UpdateMotion();
    // Comes last, so a new target found here takes effect in the next step, where it is also
    // clamped.
    AvoidSeparators();
}

void PlayerController::ReadDrag() {
    const engine::InputState& input = engine::Input();
    // What the finger did while the player could not be steered is not a drag.
    if (input.pressed || engine::Time().frame - _lastTouchFrame > 1) ResetFinger();
    if (input.held) {
        const float screenShare = (input.pointer.x - _lastTouchPoint.x) / engine::Screen().size.x;
        // A drag across the whole screen covers the whole free width at a sensitivity of 1. With
        // limits of -1.8 and 1.8, a quarter of the screen moves the target by 3.6 * 0.25 = 0.9. At
        // half speed the drag counts half too.
        targetMotion += (maxX - minX) * screenShare * ABController::instance->currentTurnSensitivity * speedMultiplier;
    }
    // The next step measures from here, so each stretch of the drag is counted once.
    ResetFinger();
}

void PlayerController::ResetFinger() {
    _lastTouchPoint = engine::Input().pointer;
    _lastTouchFrame = engine::Time().frame;
}

// Leans toward the side still to go: a gap of 0.5 with a moveAngle of 10 gives 5 degrees. It does
// not build up over frames, because PlaceAt turns the node along the road first.
void PlayerController::Yaw() { node().Rotate(GetMotionDiff() * moveAngle, engine::kUp); }

void PlayerController::UpdateMotion() {
    const float share = ABController::instance->currentTurnLerpSpeed * engine::Time().delta;
    // Covers a share of the gap each time, so the movement slows as it nears the target. With a
    // share of 0.2, a way from 0 to 1 goes to 0.2 and then to 0.36.
    currentMotion = engine::Lerp(currentMotion, targetMotion, share);
    // Adds the whole offset and not the change, which is right only for a node on the centre line.
    node().Translate(GetCurrentMotion());
}

void PlayerController::AvoidSeparators() {
    // GetCurrentMotion is added to a position that already holds it, so the probe lies further out
    // than the player.
    const engine::Vec3 probe = node().Position() + engine::kUp * kSeparatorProbeHeight + GetCurrentMotion();
    std::array<engine::Collider*, 4> found{};
    if (engine::OverlapSphere(probe, kSeparatorProbeRadius, separatorLayer, found) == 0) return;
    const engine::Node& separator = found[0]->node();
    // The separator's own right side decides, so the answer does not depend on how the road lies
    // in the world.
    const bool isOnRight = glm::dot(probe - separator.Position(), separator.Right()) > 0;
    // Its own width, which unlike its bounds along a world axis holds wherever the road has turned.
    const float width = found[0]->Size().x * separator.WorldScale().x;
    // The target counts from the road's centre line. A separator 0.4 wide there gives 0.2 + 0.6 =
    // 0.8, to the right or left depending on the side found above.
    targetMotion = (width / 2 + kSeparatorClearance) * (isOnRight ? 1.f : -1.f);
}

float PlayerController::GetPropLocalBound(float propMotion) const {
    // The limits are taken relative to the player. With maxX at 1.8 and the player at 1.5, a prop
    // asking for 0.6 gets 0.3.
    return std::clamp(propMotion, minX - currentMotion, maxX - currentMotion);
}

// The trackers

void PlayerController::StartSplineTracker() { tracker->StartSplineMode(); }
void PlayerController::StopSplineTracker() { tracker->StopSplineMode(); }
void PlayerController::StartSmoothTracker() { tracker->StartSmoothMode(); }
void PlayerController::StopSmoothTracker() { tracker->StopSmoothMode(); }

engine::Vec3 PlayerController::GetTrackerPosition(float distance, engine::Vec3& forward) const {
    switch (controlType) {
        case ActiveControlType::spline: return GetSplineTrackerPosition(distance, forward);
        case ActiveControlType::stair: return _stairController->GetTrackerPosition(distance, forward);
        case ActiveControlType::multipleWay: return _multipleWayController->GetTrackerPosition(distance, forward);
        case ActiveControlType::finish: return _finishControl->GetTrackerPosition(distance, forward);
        case ActiveControlType::skate: return _skateController->GetTrackerPosition(distance, forward);
    }
    // Reached only for a value outside the enum; forward is then left as it was.
    return engine::Vec3(0);
}

engine::Vec3 PlayerController::GetSplineTrackerPosition(float distance, engine::Vec3& forward) const {
    engine::SplineSample sample = currentSplinePoint;
    double from = currentPercent;
    // Uses up the distance road by road. Looking 10 ahead with 4 left on the current road gives
    // the point 6 into the next one.
    for (const auto& road : levelRoads) {
        sample = road->Evaluate(road->Travel(from, distance));
        distance = std::max(distance - road->Length(from), 0.f);
        if (distance == 0) break;
        // The roads after the current one are measured from their start.
        from = 0;
    }
    forward = sample.forward;
    // A distance left over after the last road goes straight on along its end direction; otherwise
    // it is 0 here and adds nothing.
    return sample.position + forward * distance;
}

}  // namespace game
