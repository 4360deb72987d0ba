#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace game {

/// The curves of one channel of an AutoAnimation, over the time 0..1.
struct AnimData {
    bool local = false;  // rotation only
    bool all = false;    // `allAnim` drives the three axes
    engine::Curve allAnim;
    bool xEnabled = false, yEnabled = false, zEnabled = false;
    engine::Curve x, y, z;

    static void Describe(engine::Fields<AnimData>& f);

    /// Whether the curves of the single axes count.
    bool ShowMinor() const { return !all; }
    bool IsUsed() const { return all || xEnabled || yEnabled || zEnabled; }
    /// An axis without a curve takes its value from `fallback`.
    engine::Vec3 Evaluate(float time, engine::Vec3 fallback) const;
};

/// Moves, turns and scales its node along curves, on game time.
class AutoAnimation : public engine::Component {
public:
    enum class StartTime { Default, WhenEnabled, WhenEnabledDelayed };

    StartTime startTime = StartTime::Default;
    AnimData position, rotation, scale;
    bool relativeToStart = false;  // the curves are offsets from the start pose, or factors on its scale
    bool loop = false, pingpong = false, additiveLoop = false;
    float speed = 1;       // plays a second
    float startDelay = 0;  // seconds of real time
    bool isEnabled = true;
    float speedMultiplier = 1;

    static void Describe(engine::Fields<AutoAnimation>& f);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Play();
    /// Turns round at either end.
    void PinpongTimeSet();
    void SetStartPoints();
    void MoveCurve(float time);
    void RotateCurve(float time);
    void ScaleCurve(float time);

private:
    void Rewind();
    void Pose(float time);

    float _time = 0;
    engine::Vec3 _startPoint{0};
    engine::Quat _startRotation = engine::kNoRotation;
    engine::Vec3 _startScale{1};
};

}  // namespace game
