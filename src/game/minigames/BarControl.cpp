/*
 * Swings the arm between its starting rotation and the mirror of it until a press, then compares
 * the arm's tilt with the limit and raises BarStopped with the result. A press counts only while
 * isBarActive is set, and both a new start and hiding the bar stop the old swing first.
 */
#include "game/minigames/BarControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"

namespace game {

void BarControl::Describe(engine::Fields<BarControl>& f) {
    f("barParent", &BarControl::barParent)("barArm", &BarControl::barArm)("loopDuration", &BarControl::loopDuration);
    f("hitSound", &BarControl::hitSound)("missSound", &BarControl::missSound);
}

void BarControl::OnCreate() { defaultArmRotation = barArm->LocalEuler(); }

void BarControl::OnUpdate() {
    if (!isBarActive || !engine::Input().pressed) return;
    // The swing ends before the event goes out, so a listener that starts a new one does not have
    // it cut off here.
    StopSwing();
    const bool hit = ArmAngle() <= successAngle + 1e-3f;  // the limit itself counts, however it rounds
    engine::PlaySound(hit ? hitSound : missSound);
    BarStopped(hit);
}

void BarControl::StartBarSelection() {
    StopSwing();
    isBarActive = true;
    barArm->SetLocalRotation(engine::Euler(defaultArmRotation));
    // Flipping z alone mirrors the tilt: an arm that starts at (0, 0, 60) swings to (0, 0, -60)
    // and stands upright halfway.
    const engine::Quat otherSide = engine::Euler(defaultArmRotation * engine::Vec3(1, 1, -1));
    barTween = barArm->TweenRotation(otherSide, loopDuration, engine::Space::Local)
                   .WithEase(engine::Ease::Linear)
                   .Yoyo(engine::Tween::kForever);
}

void BarControl::SetBarEnable(bool state) {
    barParent->SetActive(state);
    if (!state) StopSwing();
}

float BarControl::ArmAngle() const { return engine::Angle(engine::kUp, barArm->Up()); }

void BarControl::StopSwing() {
    barTween.Kill();
    isBarActive = false;
}

}  // namespace game
