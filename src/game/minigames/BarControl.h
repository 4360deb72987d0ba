#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace game {

/// The timing bar: an arm swings until the player taps, and the tap is a hit when the arm stands upright.
class BarControl : public engine::Component {
public:
    static constexpr float successAngle = 8;  // degrees from upright

    engine::Ref<engine::Node> barParent, barArm;
    float loopDuration = 1;  // seconds from one side to the other
    std::shared_ptr<engine::AudioClip> hitSound, missSound;
    engine::Event<bool> BarStopped;  // true for a hit

    static void Describe(engine::Fields<BarControl>& f);

    void OnCreate() override;
    void OnUpdate() override;

    void StartBarSelection();
    /// A hidden bar waits for no tap.
    void SetBarEnable(bool state);
    bool IsBarActive() const { return isBarActive; }
    /// Degrees between the arm and upright.
    float ArmAngle() const;

private:
    void StopSwing();

    engine::Vec3 defaultArmRotation{0};
    engine::Tween barTween;
    bool isBarActive = false;
};

}  // namespace game
