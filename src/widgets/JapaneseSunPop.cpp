/*
 * Grows its node from almost nothing to full scale over popDuration, and turns the sun images on
 * every update whether or not a pop is running.
 */
#include "widgets/JapaneseSunPop.h"

#include "widgets/Timing.h"

namespace widgets {

void JapaneseSunPop::Describe(engine::Fields<JapaneseSunPop>& f) {
    f("parentCanvasGroup", &JapaneseSunPop::parentCanvasGroup)("sunImages", &JapaneseSunPop::sunImages);
    f("playPopOnEnable", &JapaneseSunPop::playPopOnEnable)("popDuration", &JapaneseSunPop::popDuration);
    f("turnSpeed", &JapaneseSunPop::turnSpeed);
}

void JapaneseSunPop::OnCreate() {
    // Without a duration the node keeps its scale and alpha; otherwise it stays tiny and hidden
    // until PlayPop.
    if (popDuration <= 0) return;
    node().SetLocalScale(kStartScale);
    parentCanvasGroup->alpha = 0;
}

void JapaneseSunPop::OnEnable() {
    if (playPopOnEnable) PlayPop();
}

void JapaneseSunPop::PlayPop() {
    node().SetLocalScale(kStartScale);
    parentCanvasGroup->alpha = 1;
    _popStartTime = engine::Time().now;
}

void JapaneseSunPop::OnUpdate() {
    if (_popStartTime) {
        const float progress = Progress(Since(*_popStartTime), popDuration);
        node().SetLocalScale(engine::Lerp(kStartScale, 1, progress));
        // Cleared only after the final scale of 1 has been written.
        if (progress >= 1) _popStartTime.reset();
    }
    float degrees = turnSpeed * engine::Time().delta;
    for (const auto& sun : sunImages) {
        sun->node().Rotate(degrees, engine::kForward);
        // Neighbours turn in opposite directions: at 10 degrees a second, a frame of 0.1 seconds
        // turns them by 1, -1, 1 and so on.
        degrees = -degrees;
    }
}

}  // namespace widgets
