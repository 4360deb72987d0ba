/*
 * Animates a hand and a ring to demonstrate gestures. Most hints describe their motion once, in
 * AddSteps, when enabled; OnUpdate then samples that sequence by elapsed game time and applies the
 * pose. The figure of eight computes its position straight from the clock instead. In either case
 * OnLateUpdate puts the ring where the hand is.
 */
#include "widgets/TutorialWidgets.h"

#include "engine/scene/App.h"
#include "widgets/DebugPath.h"
#include "widgets/Timing.h"

namespace widgets {
namespace {

using engine::Ease;
using enum HintSequence::Channel;

constexpr float kPressedHandScale = 0.8f;

// A unit vector, to be scaled by a distance: 0 degrees gives (1, 0) and 90 gives (0, 1).
engine::Vec2 HintDirection(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Returns the sequence it was given, so that callers can chain further steps.
HintSequence& PutFingerDown(HintSequence& steps, float seconds) {
    return steps.Then(HandScale, kPressedHandScale, seconds).With(RingAlpha, 1, seconds, Ease::InCubic);
}

HintSequence& LiftFinger(HintSequence& steps, float seconds) {
    return steps.Then(HandScale, 1, seconds).With(RingAlpha, 0, seconds, Ease::InCubic);
}

}  // namespace

void TutorialWidget::Describe(engine::Fields<TutorialWidget>& f) {
    f("handImage", &TutorialWidget::handImage)("tapImage", &TutorialWidget::tapImage);
}

void TutorialWidget::OnLateUpdate() {
    // Copies a local position, so the ring lies under the hand only if their parents share the
    // same space.
    tapImage->node().SetLocalPosition(handImage->node().LocalPosition());
    if (engine::IsDebug()) DrawDebugPath(handImage->node().Parent()->GetOrAdd<engine::UiRect>(), Path());
}

void TutorialSequenceWidget::OnEnable() {
    // Starts from an empty sequence; otherwise each enabling would add the steps again.
    _sequence = {};
    // OnUpdate reads these three channels without a check, so they get values here even if a hint
    // never uses them.
    AddSteps(_sequence.Set(HandScale, 1).Set(RingScale, 1).Set(RingAlpha, 0));
    _startTime = engine::Time().now;
    // Applies the opening pose at once, replacing whatever the last showing left.
    OnUpdate();
}

void TutorialSequenceWidget::OnUpdate() {
    const HintSequence::Pose pose = _sequence.At(Since(_startTime));
    engine::Node& hand = handImage->node();
    hand.SetLocalScale(*pose[HandScale]);
    // Hints that never move the hand leave this channel empty, and the hand stays where the asset
    // put it. HandY is read on the strength of HandX, so a hint must set both, as Move does.
    if (pose[HandX]) hand.SetLocalPosition({*pose[HandX], *pose[HandY], hand.LocalPosition().z});
    if (pose[HandAlpha]) handImage->color.a = *pose[HandAlpha];
    tapImage->node().SetLocalScale(*pose[RingScale]);
    tapImage->color.a = *pose[RingAlpha];
}

void TutorialTapWidget::Describe(engine::Fields<TutorialTapWidget>& f) {
    f.Base<TutorialWidget>()("pauseTime", &TutorialTapWidget::pauseTime);
    f("animationTime", &TutorialTapWidget::animationTime);
}

void TutorialTapWidget::AddSteps(HintSequence& steps) const {
    const float half = animationTime / 2;
    steps.Wait(pauseTime).Then(HandScale, kPressedHandScale, half);
    // The ring doubles in size and fades while the hand comes back up. The press and this release
    // take half of animationTime each, 0.25 seconds by default.
    steps.Set(RingAlpha, 1).With(RingAlpha, 0, half, Ease::InCubic).With(RingScale, 2, half).With(HandScale, 1, half);
}

void TutorialHoldWidget::Describe(engine::Fields<TutorialHoldWidget>& f) {
    f.Base<TutorialWidget>()("pauseTime", &TutorialHoldWidget::pauseTime);
    f("tapAnimationTime", &TutorialHoldWidget::tapAnimationTime);
    f("holdAnimationTime", &TutorialHoldWidget::holdAnimationTime);
}

void TutorialHoldWidget::AddSteps(HintSequence& steps) const {
    constexpr float kSmall = 0.75f, kLarge = 1.25f;
    const float pulse = holdAnimationTime / 2;
    steps.Set(RingScale, kSmall).Wait(pauseTime).Then(HandScale, kPressedHandScale, tapAnimationTime);
    // Two pulses fill the hold. At the default 2 seconds they start at 0 and 1, each fading in for
    // 0.5 and out for 0.5.
    for (const float start : {0.f, pulse}) {
        steps.With(RingAlpha, 1, pulse / 2, Ease::InSine, start);
        steps.With(RingAlpha, 0, pulse / 2, Ease::OutSine, start + pulse / 2);  // the same curve, backwards
        // The step of no length brings the ring back to its small size, so the second pulse grows
        // from there too.
        steps.With(RingScale, kSmall, 0, Ease::Linear, start).With(RingScale, kLarge, pulse, Ease::Linear, start);
    }
    steps.Then(HandScale, 1, tapAnimationTime);
}

void TutorialSwipeWidget::Describe(engine::Fields<TutorialSwipeWidget>& f) {
    using W = TutorialSwipeWidget;
    f.Base<TutorialWidget>()("swipeAngle", &W::swipeAngle)("swipeDistance", &W::swipeDistance);
    f("pauseTime", &W::pauseTime)("tapAnimationTime", &W::tapAnimationTime);
    f("swipeAnimationTime", &W::swipeAnimationTime);
}

void TutorialSwipeWidget::AddSteps(HintSequence& steps) const {
    // Each round ends with the hand faded out at the far end, so position and alpha are restored
    // first.
    steps.Move(engine::Vec2(0), 0).Set(HandAlpha, 1).Wait(pauseTime);
    PutFingerDown(steps, tapAnimationTime).Move(swipeDistance * HintDirection(swipeAngle), swipeAnimationTime);
    // The finger never lifts: hand and ring vanish during the swipe itself.
    steps.With(HandAlpha, 0, swipeAnimationTime, Ease::InQuad).With(RingAlpha, 0, swipeAnimationTime, Ease::InQuad);
}

std::vector<engine::Vec2> TutorialSwipeWidget::Path() const {
    // Uses the same end point as AddSteps; change the two together.
    return {engine::Vec2(0), swipeDistance * HintDirection(swipeAngle)};
}

void TutorialSliderWidget::Describe(engine::Fields<TutorialSliderWidget>& f) {
    using W = TutorialSliderWidget;
    f.Base<TutorialWidget>()("slideAngle", &W::slideAngle)("slideDistance", &W::slideDistance);
    f("pauseTime", &W::pauseTime)("tapAnimationTime", &W::tapAnimationTime);
    f("slideAnimationTime", &W::slideAnimationTime);
}

void TutorialSliderWidget::AddSteps(HintSequence& steps) const {
    // The distance spans the whole slide, so 400 reaches 200 to either side of the middle.
    const engine::Vec2 end = slideDistance / 2 * HintDirection(slideAngle), middle(0);
    // The route is four legs long, the crossing counting double. For 2 seconds the gap is 0.2 and
    // a leg 0.45, and 4 * 0.45 + 0.2 makes 2 again.
    const float gap = 0.1f * slideAnimationTime, leg = (slideAnimationTime - gap) / 4;
    PutFingerDown(steps.Move(middle, 0).Wait(pauseTime), tapAnimationTime);
    steps.Move(-end, leg, Ease::OutSine).Move(end, 2 * leg, Ease::InOutSine).Move(middle, leg, Ease::InSine);
    LiftFinger(steps.Wait(gap), tapAnimationTime);
}

std::vector<engine::Vec2> TutorialSliderWidget::Path() const {
    const engine::Vec2 end = slideDistance / 2 * HintDirection(slideAngle);
    return {-end, end};
}

void TutorialDragDropWidget::Describe(engine::Fields<TutorialDragDropWidget>& f) {
    using W = TutorialDragDropWidget;
    f.Base<TutorialWidget>()("dropTarget", &W::dropTarget)("pauseTime", &W::pauseTime);
    f("tapAnimationTime", &W::tapAnimationTime)("moveAnimationTime", &W::moveAnimationTime);
}

void TutorialDragDropWidget::AddSteps(HintSequence& steps) const {
    // Two long and two short pauses add up to pauseTime, as 2 * 0.35 + 2 * 0.15 = 1.
    const float longPause = 0.35f * pauseTime, shortPause = 0.15f * pauseTime;
    steps.Move(engine::Vec2(0), 0).Set(HandAlpha, 1).Wait(longPause);
    PutFingerDown(steps, tapAnimationTime).Wait(shortPause);
    // The target is read when the steps are built, so one that moves later is followed only after
    // the hint is enabled again. It must be set, and share the hand's parent space.
    steps.Move(dropTarget->LocalPosition(), moveAnimationTime, Ease::OutSine).Wait(shortPause);
    LiftFinger(steps, tapAnimationTime).Wait(longPause);
}

void TutorialEightWidget::Describe(engine::Fields<TutorialEightWidget>& f) {
    f.Base<TutorialWidget>()("animationTime", &TutorialEightWidget::animationTime);
    f("shapeSize", &TutorialEightWidget::shapeSize);
}

void TutorialEightWidget::OnUpdate() {
    // No start time is kept, so the hand joins the loop wherever the clock has it. An
    // animationTime of 0 gives a share of 1, which rests the hand at the centre.
    const engine::Vec2 at = EightAt(Progress(TimeInLoop(engine::Time().now, animationTime), animationTime));
    engine::Node& hand = handImage->node();
    hand.SetLocalPosition({at.x, at.y, hand.LocalPosition().z});
}

engine::Vec2 TutorialEightWidget::EightAt(float share) const {
    const float angle = glm::radians(360 * share);
    // The vertical swing runs at twice the rate of the horizontal one, which makes the two loops.
    // With a size of 200 by 70, a share of 0.25 gives (200, 0), and 0 and 0.5 both cross the
    // centre.
    return {shapeSize.x * std::sin(angle), -shapeSize.y * std::sin(2 * angle)};
}

std::vector<engine::Vec2> TutorialEightWidget::Path() const {
    constexpr int kSegments = 32;
    std::vector<engine::Vec2> points;
    // Includes the end, so 33 points close the curve.
    for (int i = 0; i <= kSegments; ++i) points.push_back(EightAt(static_cast<float>(i) / kSegments));
    return points;
}

}  // namespace widgets
