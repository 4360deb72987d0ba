/*
 * Plays a tween on the node's local position, rotation and scale, measured from the pose the node
 * has when Play is called. Play stores that pose and starts a tween that calls Show with an amount
 * from 0, the own pose, to 1, the full change. Show needs the stored pose, so Rewind kills the
 * tween before dropping it.
 */
#include "engine/animation/TweenAnimation.h"

namespace engine {

void TweenAnimation::Describe(Fields<TweenAnimation>& f) {
    f("move", &TweenAnimation::move)("turn", &TweenAnimation::turn)("scale", &TweenAnimation::scale);
    f("from", &TweenAnimation::from)("seconds", &TweenAnimation::seconds)("delay", &TweenAnimation::delay);
    f("ease", &TweenAnimation::ease)("loops", &TweenAnimation::loops)("yoyo", &TweenAnimation::yoyo);
    f("playOnEnable", &TweenAnimation::playOnEnable)("clock", &TweenAnimation::clock);
}

void TweenAnimation::Play() {
    // Without this, playing again halfway would take the shifted pose for the node's own, and it
    // would drift.
    Rewind();
    own_ = {node().LocalPosition(), node().LocalRotation(), node().LocalScale()};
    // The tween shows nothing during its delay or in the frame it is made, so the far end has to
    // be set here.
    if (from) Show(1);
    tween_ = Tween(*this, seconds, [this](float t) { Show(from ? 1 - t : t); }).WithEase(ease).After(delay);
    tween_ = yoyo ? tween_.Yoyo(loops) : tween_.Repeat(loops);
    if (clock == Clock::Real) tween_.OnRealTime();
    tween_.OnComplete(this, [this] { OnComplete(); });
}

void TweenAnimation::Rewind() {
    tween_.Kill();
    if (own_) Show(0);
    own_.reset();
}

void TweenAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void TweenAnimation::OnDisable() {
    if (playOnEnable) Rewind();
}

void TweenAnimation::Show(float amount) {
    if (move) node().SetLocalPosition(own_->position + *move * amount);
    // The angles are scaled before they become a quaternion, which cannot hold more than one
    // round: 720 at amount 0.5 is a full turn.
    if (turn) node().SetLocalRotation(own_->rotation * Euler(*turn * amount));
    if (scale) node().SetLocalScale(own_->scale * glm::mix(Vec3(1), *scale, amount));
}

}  // namespace engine
