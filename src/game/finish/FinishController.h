#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Spline;
}  // namespace engine

namespace game {

class FinishRamp;
class PlayerAnimationController;
class PlayerController;
class YatchPointer;

/// Moves the player through the finish: up the ramp, along its top, and down to the strip under balloons.
class FinishController : public engine::Component {
public:
    enum class ControlState { onRamp, onTopGround, onAir, onGrounded };
    static constexpr float kFlyY = 21.2f;  // height lost from take-off to landing

    float yOffset = 0;
    float fallFowardSpeed = 10;
    float currentTapDownSpeed = 0;  // sink speed while the screen is held
    engine::Ref<engine::MeshRenderer> baloonShape;
    std::vector<engine::Ref<engine::Node>> sideBaloons;
    engine::Ref<engine::ParticleSystem> windParticle;
    ControlState currentState = ControlState::onGrounded;

    float currentFallDownSpeed = 0;
    float extraForwardSpeed = 0;

    engine::Event<bool> FinishControlCompleted;  // true: the final hug is due

    static void Describe(engine::Fields<FinishController>& f);

    void OnEnterMultipleWay(FinishRamp& way);
    /// Holding the screen keeps the height for `maxDistance - minDistance` after take-off. `baloonRatio` is 0..100.
    void SetPlayerMovePercent(float minDistance, float maxDistance, float baloonRatio);
    /// How far the player can still run; a finish that uses it up ends on the ramp.
    void SetRampDistance(float moveDistance) { _rampMoveDistance = moveDistance; }
    void SetYatchPointer(YatchPointer& pointer);
    bool IsOnAir() const { return currentState == ControlState::onAir; }
    engine::Vec3 GetTrackerPosition(float distance, engine::Vec3& forward) const;
    /// Drops a finish in progress, without completing it.
    void ResetControl();

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine TakeOver();
    engine::Routine GlideWindow(float window);
    void RoadStep();
    void TakeOff();
    void GlideStep();
    void BlowWind(bool blowing);
    void UpdateBaloons(float drop);
    engine::Routine Pop(engine::Ref<engine::ParticleSystem> burst);
    void Complete(bool isHugNeeded);

    engine::Ref<PlayerController> _controller;
    engine::Ref<PlayerAnimationController> _animManager;
    engine::Ref<FinishRamp> _currentWay;
    engine::Ref<engine::Spline> _currentRoad;
    double _currentPercent = 0;
    engine::Vec3 _fallStartPosition{0};
    engine::Vec3 _flown{0};
    engine::Vec3 _stairForward = engine::kForward;
    bool _isControlStarted = false;
    bool _isWindBlowing = false;
    float _rampMoveDistance = 0;
    float _currentBaloonShape = 0;
    engine::Task _takeOver, _glideWindow, _yachtArrival;
};

}  // namespace game
