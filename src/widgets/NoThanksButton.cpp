/*
 * Hides a canvas group, then fades it in after a delay and makes it interactable when the fade is
 * complete.
 */
#include "widgets/NoThanksButton.h"

#include "widgets/Timing.h"

namespace widgets {

void NoThanksButton::Describe(engine::Fields<NoThanksButton>& f) {
    f("parentCanvasGroup", &NoThanksButton::parentCanvasGroup);
    f("playFadeInOnEnable", &NoThanksButton::playFadeInOnEnable)("fadeInDelay", &NoThanksButton::fadeInDelay);
    f("fadeInDuration", &NoThanksButton::fadeInDuration);
}

void NoThanksButton::OnCreate() {
    // With no fade duration the group keeps its state until PlayFadeIn is called.
    if (fadeInDuration > 0) Hide();
}

void NoThanksButton::OnEnable() {
    if (playFadeInOnEnable) PlayFadeIn();
}

void NoThanksButton::PlayFadeIn() {
    Hide();
    _fadeStartTime = engine::Time().now;
}

void NoThanksButton::Hide() {
    parentCanvasGroup->alpha = 0;
    parentCanvasGroup->interactable = false;
}

void NoThanksButton::OnUpdate() {
    if (!_fadeStartTime) return;
    // With a delay and a duration of 1 second each, alpha is 0.5 after 1.5 seconds, and presses
    // are accepted from 2 seconds on.
    parentCanvasGroup->alpha = Progress(Since(*_fadeStartTime) - fadeInDelay, fadeInDuration);
    if (parentCanvasGroup->alpha < 1) return;
    parentCanvasGroup->interactable = true;
    _fadeStartTime.reset();
}

}  // namespace widgets
