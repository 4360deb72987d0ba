/*
 * Poses a node from curves read at a time between 0 and 1. OnCreate stores the start pose, and
 * each update settles what happens at the ends of the time range, poses the node and only then
 * moves the time on. Relative curves build on the stored pose; absolute ones replace the current
 * values. A single play clears isEnabled at its end and stays there until it is rewound.
 */
#include "game/presentation/AutoAnimation.h"

namespace game {

void AnimData::Describe(engine::Fields<AnimData>& f) {
    f("local", &AnimData::local)("all", &AnimData::all)("allAnim", &AnimData::allAnim);
    f("xEnabled", &AnimData::xEnabled)("x", &AnimData::x);
    f("yEnabled", &AnimData::yEnabled)("y", &AnimData::y);
    f("zEnabled", &AnimData::zEnabled)("z", &AnimData::z);
}

engine::Vec3 AnimData::Evaluate(float time, engine::Vec3 fallback) const {
    // One value fills all three axes, and the switches of the single axes are ignored.
    if (all) return engine::Vec3(allAnim.Evaluate(time));
    return {xEnabled ? x.Evaluate(time) : fallback.x, yEnabled ? y.Evaluate(time) : fallback.y,
            zEnabled ? z.Evaluate(time) : fallback.z};
}

void AutoAnimation::Describe(engine::Fields<AutoAnimation>& f) {
    using A = AutoAnimation;
    f("startTime", &A::startTime)("startDelay", &A::startDelay)("isEnabled", &A::isEnabled);
    f("position", &A::position)("rotation", &A::rotation)("scale", &A::scale);
    f("relativeToStart", &A::relativeToStart);
    f("loop", &A::loop)("pingpong", &A::pingpong)("additiveLoop", &A::additiveLoop);
    f("speed", &A::speed)("speedMultiplier", &A::speedMultiplier);
}

void AutoAnimation::OnCreate() {
    // A factor of 0 would hold the time still, so it counts as 1.
    if (speedMultiplier == 0) speedMultiplier = 1;
    SetStartPoints();
    // RotateCurve writes a local rotation in this case, so it needs a local start in place of the
    // world one just stored.
    if (rotation.local) _startRotation = node().LocalRotation();
}

void AutoAnimation::OnEnable() {
    // StartTime::Default does nothing here; isEnabled or a call of Play decides then.
    if (startTime == StartTime::WhenEnabled) {
        Rewind();
    } else if (startTime == StartTime::WhenEnabledDelayed) {
        const auto start = [this] { Rewind(); };
        Delay(startDelay, start, engine::Clock::Real);
    }
}

void AutoAnimation::OnUpdate() {
    if (!isEnabled) return;
    // Pingpong goes before loop and never ends by itself.
    if (pingpong) {
        PinpongTimeSet();
    } else if (_time > 1 && loop) {
        // The node's present pose becomes the new start, so relative position offsets add up from
        // one loop to the next.
        if (additiveLoop) SetStartPoints();
        // Keeps the overshoot: 1.04 goes on at 0.04, so the length of a loop does not depend on
        // the frame rate.
        _time = std::fmod(_time, 1.f);
    } else if (_time > 1) {
        // Set to exactly 1 so that the pose below is the end of the curves, whatever the last
        // frame skipped.
        _time = 1;
        isEnabled = false;
    }
    Pose(_time);
    _time += engine::Time().delta * speed * speedMultiplier;
}

void AutoAnimation::Play() {
    Rewind();
    // Poses the node at the start of the curves at once, not an update later.
    OnUpdate();
}

void AutoAnimation::PinpongTimeSet() {
    if (_time >= 0 && _time <= 1) return;
    // Without the clamp, a time still outside after the next step would turn the speed round again
    // and the motion could stick at the end.
    _time = engine::Clamp01(_time);
    speed = -speed;
}

void AutoAnimation::SetStartPoints() {
    _startPoint = node().Position();
    _startScale = node().LocalScale();
    _startRotation = node().Rotation();
}

void AutoAnimation::MoveCurve(float time) {
    if (!position.IsUsed()) return;
    // An axis without a curve adds 0 to the start, or in absolute mode keeps where the node is
    // now.
    node().SetPosition(relativeToStart ? _startPoint + position.Evaluate(time, engine::Vec3(0))
                                       : position.Evaluate(time, node().Position()));
}

void AutoAnimation::RotateCurve(float time) {
    if (!rotation.IsUsed()) return;
    const engine::Quat turned = relativeToStart
                                    ? engine::Euler(rotation.Evaluate(time, engine::Vec3(0))) * _startRotation
                                    : engine::Euler(rotation.Evaluate(time, engine::EulerAngles(node().Rotation())));
    if (rotation.local) {
        node().SetLocalRotation(turned);
    } else {
        node().SetRotation(turned);
    }
}

void AutoAnimation::ScaleCurve(float time) {
    if (!scale.IsUsed()) return;
    // Relative scale is a factor, so an axis without a curve falls back to 1, not 0.
    node().SetLocalScale(relativeToStart ? _startScale * scale.Evaluate(time, engine::Vec3(1))
                                         : scale.Evaluate(time, node().LocalScale()));
}

void AutoAnimation::Rewind() {
    _time = 0;
    isEnabled = true;
}

void AutoAnimation::Pose(float time) {
    MoveCurve(time);
    RotateCurve(time);
    ScaleCurve(time);
}

}  // namespace game
