#pragma once

#include "game/sections/SectionController.h"

namespace game {

class Stair;

/// Climbs a stair, crosses its top and floats down from it under a balloon.
class StairController : public SectionController {
public:
    enum class StairState { onStair, onTopGround, onAir, completed };

    static constexpr float kDropHeight = 4.55f;

    float fallFowardSpeed = 0, fallDownSpeed = 0;  // units a second
    StairState currentState = StairState::completed;
    engine::Event<> StairFallCompleted;

    static void Describe(engine::Fields<StairController>& f);

    void OnCreate() override;
    void OnUpdate() override;

    /// The climb starts when the player's walk to the stair's start spot ends.
    void OnEnterStair(Stair& stair, float offset);
    void StopStairControl();
    void ResetControl() override { StopStairControl(); }
    bool IsOnAir() const { return currentState == StairState::onAir; }
    engine::Vec3 GetTrackerPosition(float distance, engine::Vec3& forward) const override;

private:
    void TakeOver();
    void Climb();
    void CrossTop();
    void Drop();
    void Land();

    engine::Ref<Stair> currentStair;
    engine::Vec3 fallStartPosition{0};
    engine::Vec3 downVelocity{0};  // the way dropped so far
    engine::Vec3 stairForward = engine::kForward, stairRight = engine::kRight;
    float animMultiplier = 2;
    float stairOfset = 0;
    float stopY = 0;
};

}  // namespace game
