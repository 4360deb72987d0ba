/*
 * Drives the player through the finish as a small state machine. OnEnterMultipleWay starts a
 * routine that waits for the foot of the ramp and takes control from PlayerController. OnUpdate
 * then moves the player along the ramp and top splines until the run distance is used up, or until
 * the top ends and the glide begins. Landing, running out of distance and reaching the yacht all
 * end in Complete.
 */
#include "game/finish/FinishController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/YatchPointer.h"
#include "game/flow/ABController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/presentation/VibrationManager.h"

namespace game {
namespace {

// A glide window of the longest length is flown at the highest speed.
constexpr float kLongestGlideWindow = 105;
constexpr float kHighestGlideSpeed = 14;
constexpr float kGlideLeanFactor = 2;
constexpr float kLastPopHeight = 2;  // above the strip
constexpr float kYachtTurnSpeed = 3;
constexpr float kYachtArrivalShare = 0.95f;

}  // namespace

void FinishController::Describe(engine::Fields<FinishController>& f) {
    f("yOffset", &FinishController::yOffset)("fallFowardSpeed", &FinishController::fallFowardSpeed);
    f("currentTapDownSpeed", &FinishController::currentTapDownSpeed)("baloonShape", &FinishController::baloonShape);
    f("sideBaloons", &FinishController::sideBaloons)("windParticle", &FinishController::windParticle);
}

void FinishController::OnCreate() {
    _controller = node().Get<PlayerController>();
    _animManager = node().Get<PlayerAnimationController>();
}

void FinishController::OnUpdate() {
    // The two tests are made one after the other, so the frame that takes off also does its first
    // glide step, while a finish completed by RoadStep does no more.
    if (_isControlStarted && !IsOnAir()) RoadStep();
    if (_isControlStarted && IsOnAir()) GlideStep();
}

void FinishController::ResetControl() {
    _takeOver.Stop();
    _glideWindow.Stop();
    _yachtArrival.Stop();
    currentState = ControlState::onGrounded;
    _isControlStarted = false;
    // While a ramp is held OnEnterMultipleWay ignores others, so this is what lets the next finish
    // begin.
    _currentWay = nullptr;
    BlowWind(false);
}

void FinishController::Complete(bool isHugNeeded) {
    // The reset comes first, so listeners find the controller idle and the ramp released.
    ResetControl();
    FinishControlCompleted(isHugNeeded);
}

engine::Vec3 FinishController::GetTrackerPosition(float distance, engine::Vec3& forward) const {
    if (currentState != ControlState::onRamp) {
        forward = _stairForward;
        return node().Position() - _controller->GetCurrentMotion() + _stairForward * distance;
    }
    // The point may lie past the end of the ramp, and is then looked up on the top spline. With 3
    // of the ramp left, a distance of 5 gives the point 2 along the top.
    const float beyond = distance - _currentRoad->Length(_currentPercent);
    const engine::Spline& top = *_currentWay->topSpline;
    const engine::SplineSample sample = beyond > 0 ? top.Evaluate(top.Travel(0, beyond)) : _currentRoad->Evaluate(_currentRoad->Travel(_currentPercent, distance));
    forward = sample.forward;
    return sample.position;
}

// The ramp

void FinishController::OnEnterMultipleWay(FinishRamp& way) {
    if (_currentWay) return;
    _currentWay = way;
    _takeOver = Run(TakeOver());
}

engine::Routine FinishController::TakeOver() {
    _currentRoad = _currentWay->rampSpline;
    for (const auto& baloon : sideBaloons) baloon->SetActive(true);
    // The dot product below is negative while the player is still before the foot, so normal
    // control goes on until that plane is crossed.
    const engine::SplineSample foot = _currentRoad->Evaluate(0);
    while (glm::dot(node().Position() - foot.position, foot.forward) < 0) co_await engine::EndOfFrame();

    _controller->StopControl();
    _controller->SetControlType(PlayerController::ActiveControlType::finish);
    engine::SplineSample sample = _currentRoad->Project(node().Position());
    _currentPercent = sample.percent;
    // The ramp stands beside the road's centre line: steer across the ramp, and ease the camera over.
    sample.forward = _stairForward = _currentWay->node().Forward();
    sample.right = _currentWay->node().Right();
    _controller->UpdateRoadSample(sample);
    // The signed side offset from the projected point: 1.5 to its left is passed as -1.5.
    _controller->UpdateMotion(glm::dot(node().Position() - sample.position, sample.right));
    _controller->StartSmoothTracker();
    currentState = ControlState::onRamp;
    // Set last, because OnUpdate starts to move the player along _currentRoad as soon as this is
    // true.
    _isControlStarted = true;
}

void FinishController::RoadStep() {
    const float step = ABController::instance->currentMoveSpeed * engine::Time().delta;
    _currentPercent = _currentRoad->Travel(_currentPercent, step);
    // SetPosition writes the whole position, so MoveHorizontal has to come after it for a side
    // shift to last.
    node().SetPosition(_currentRoad->Evaluate(_currentPercent).position + engine::kUp * yOffset);
    node().SetForward(_stairForward);
    _controller->MoveHorizontal();

    // The run distance is checked before the end of the spline, so a step that uses up both
    // completes the finish instead of taking off. SetRampDistance must have been called before, as
    // a distance of 0 completes on the first step.
    _rampMoveDistance -= step;
    if (_rampMoveDistance <= 0) return Complete(false);
    if (_currentPercent < 1) return;
    if (currentState == ControlState::onTopGround) return TakeOff();
    _currentRoad = _currentWay->topSpline;
    _currentPercent = 0;
    currentState = ControlState::onTopGround;
}

// The glide

void FinishController::SetPlayerMovePercent(float minDistance, float maxDistance, float baloonRatio) {
    // The sink speed that loses the full height in the time minDistance takes at fallFowardSpeed.
    // For a distance of 40 at speed 10 that is 4 seconds, so 21.2 / 4 = 5.3. minDistance must be
    // above zero.
    currentFallDownSpeed = kFlyY / (minDistance / fallFowardSpeed);
    _glideWindow.Stop();
    _glideWindow = Run(GlideWindow(maxDistance - minDistance));
    // Maps 0..100 to 10..100, so a ratio of 0 still shows a small balloon; 50 gives 55.
    _currentBaloonShape = baloonRatio * 0.9f + 10;
    baloonShape->shapeWeight = _currentBaloonShape;
}

engine::Routine FinishController::GlideWindow(float window) {
    while (!IsOnAir()) co_await engine::NextFrame();
    // Holding costs no height until the window has been flown; after that held and released sink
    // alike.
    currentTapDownSpeed = 0;
    // With a fallFowardSpeed of 10, a window of 105 adds 4 and one of 52.5 adds 2.
    extraForwardSpeed = window / kLongestGlideWindow * (kHighestGlideSpeed - fallFowardSpeed);
    while (glm::dot(_flown, _stairForward) < window) co_await engine::EndOfFrame();
    currentTapDownSpeed = currentFallDownSpeed;
}

void FinishController::TakeOff() {
    _fallStartPosition = _currentRoad->Evaluate(1).position;
    // GlideStep adds up the flight from the end of the top spline, and GlideWindow measures its
    // window on the same sum, so it must be zero before the state becomes onAir.
    _flown = engine::Vec3(0);
    _animManager->StartFinishControl();
    currentState = ControlState::onAir;
}

void FinishController::GlideStep() {
    const bool held = engine::Input().held;
    const float sink = held ? currentTapDownSpeed : currentFallDownSpeed;
    _flown += (_stairForward * (fallFowardSpeed + extraForwardSpeed) - engine::kUp * sink) * engine::Time().delta;
    // The clamp keeps a long frame from sinking below the strip and gives the landing test at the
    // end an exact value to meet.
    _flown.y = std::max(_flown.y, -kFlyY);
    node().SetPosition(_fallStartPosition + _flown);
    node().SetForward(_stairForward);

    _controller->MoveHorizontal();
    _animManager->SetBaloonOffset(_controller->GetMotionDiff() * kGlideLeanFactor);
    _animManager->SetFinishDownState(held);
    BlowWind(held);
    UpdateBaloons(-_flown.y);
    if (_flown.y <= -kFlyY) Complete(false);
}

void FinishController::BlowWind(bool blowing) {
    // GlideStep calls this each frame, so the particles are touched only when the state changes;
    // otherwise Play would be repeated all through a hold.
    if (std::exchange(_isWindBlowing, blowing) == blowing) return;
    if (blowing) {
        windParticle->Play();
    } else {
        windParticle->Stop();
        windParticle->Clear();
    }
}

void FinishController::UpdateBaloons(float drop) {
    // The factor falls from 1 at take-off to 0 at landing: a drop of 5.3 leaves 0.75 of the
    // starting weight.
    baloonShape->shapeWeight = _currentBaloonShape * std::abs(drop / kFlyY - 1);
    const int count = static_cast<int>(sideBaloons.size());
    // The balloons burst in list order, spread evenly over the first 19.2 of the drop. Of 10
    // balloons, 5 are gone at a drop of 9.6.
    const int popped = std::min(engine::ToInt(drop * static_cast<float>(count) / (kFlyY - kLastPopHeight)), count);
    for (int i = 0; i < popped; ++i) {
        engine::Node& baloon = *sideBaloons[i];
        // The count covers earlier bursts as well, and a hidden balloon has already had its own.
        // TakeOver shows them all again.
        if (!baloon.IsActive()) continue;
        if (auto* burst = baloon.GetInChildren<engine::ParticleSystem>()) Run(Pop(burst));
        baloon.SetActive(false);
    }
}

// The burst leaves its balloon for as long as it plays, since that is hidden at once.
engine::Routine FinishController::Pop(engine::Ref<engine::ParticleSystem> burst) {
    const engine::Ref<engine::Node> baloon = burst->node().Parent();
    // The local pose is read before the burst is detached, since local values mean something else
    // under another parent.
    const engine::Vec3 position = burst->node().LocalPosition();
    const engine::Vec3 scale = burst->node().LocalScale();
    const engine::Quat rotation = burst->node().LocalRotation();
    burst->Stop();
    burst->node().SetParent(nullptr);
    burst->Play();
    VibrationManager::instance->StartHaptic(engine::Haptic::LightImpact);
    co_await engine::Seconds(1);
    burst->node().SetParent(baloon.Get());
    burst->node().SetLocalPosition(position);
    burst->node().SetLocalScale(scale);
    burst->node().SetLocalRotation(rotation);
}

// The yacht

void FinishController::SetYatchPointer(YatchPointer& pointer) {
    // Only a running finish reacts, and just once. Clearing the flag also stops OnUpdate from
    // moving the player against the tween.
    if (!std::exchange(_isControlStarted, false)) return;
    const engine::Vec3 spot = pointer.playerSpot->Position();
    const engine::Vec3 way = spot - node().Position();
    const float seconds = std::abs(glm::dot(way, _stairForward)) / fallFowardSpeed;
    node().TweenPosition(spot, seconds).WithEase(engine::Ease::Linear).OnUpdate(this, [this, way] {
        node().SetForward(engine::Lerp(node().Forward(), engine::Flat(way), engine::Time().delta * kYachtTurnSpeed));
    });
    // A spot 20 ahead at speed 10 takes 2 seconds, and the finish completes after 1.9, while the
    // last stretch of the tween is still to come.
    _yachtArrival = Delay(seconds * kYachtArrivalShare, [this] { Complete(true); });
}

}  // namespace game
