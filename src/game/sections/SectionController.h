#pragma once

#include "engine/spline/Spline.h"

namespace game {

class PlayerAnimationController;
class PlayerController;

/// A component on the player that takes the movement over for a stretch, along a curve of its own.
class SectionController : public engine::Component {
public:
    float yOffset = 0;  // height above the curve

    static void Describe(engine::Fields<SectionController>& f);

    /// After the player's own step, so that the frame of a hand-back has only one.
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override;

    /// The place `distance` ahead of the player, straight on past the end of the curve.
    virtual engine::Vec3 GetTrackerPosition(float distance, engine::Vec3& forward) const;
    /// Drops the section at once, and all that it had set going.
    virtual void ResetControl() = 0;

protected:
    /// Ends once the player is level with the start of the curve.
    engine::Routine WaitForStart();
    /// Finds the player's place on the curve.
    void JoinRoad();
    /// This frame's move along the curve.
    void Step(float extraSpeed = 0);
    void Place(engine::Vec3 position, engine::Vec3 forward);
    /// Hands the player back to its own control, with what was left of the last step.
    void RejoinLevelRoad();
    float LengthLeft() const { return currentRoad->Length(currentPercent); }
    bool IsAtEnd() const { return currentPercent >= 1; }

    engine::Ref<PlayerController> controller;
    engine::Ref<PlayerAnimationController> animManager;
    engine::Ref<engine::Spline> currentRoad;
    engine::SplineSample currentSample;
    double currentPercent = 0;

private:
    float _overshoot = 0;  // of the last step, past the end of the curve
};

}  // namespace game
