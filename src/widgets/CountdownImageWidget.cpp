/*
 * Works out from the time since the start which sprite is due and how far its animation has run,
 * so slow frames skip ahead instead of delaying the count. The node is switched on by
 * StartCountdown and off when the time is over, and the finish event comes once per start.
 */
#include "widgets/CountdownImageWidget.h"

#include "widgets/Timing.h"

namespace widgets {

void CountdownImageWidget::Describe(engine::Fields<CountdownImageWidget>& f) {
    using W = CountdownImageWidget;
    f("numberSprites", &W::numberSprites)("finalSprite", &W::finalSprite);
    f("scaleAnimationCurve", &W::scaleAnimationCurve)("endScale", &W::endScale);
    f("alphaAnimationCurve", &W::alphaAnimationCurve)("endAlpha", &W::endAlpha)("numberDuration", &W::numberDuration);
    f("finalSpriteDuration", &W::finalSpriteDuration);
}

void CountdownImageWidget::OnCreate() {
    _image = node().Get<engine::Image>();
    // A countdown may have been started before creation, and then the node must stay on.
    if (!_startTime) node().SetActive(false);
}

void CountdownImageWidget::StartCountdown(bool waitFinalSprite) {
    _waitFinalSprite = waitFinalSprite;
    _finished = false;
    _startTime = engine::Time().now;
    node().SetActive(true);
}

void CountdownImageWidget::OnUpdate() {
    if (!_startTime) return;
    const double elapsed = Since(*_startTime);
    const int count = static_cast<int>(numberSprites.size());
    // A duration of 0 skips the numbers and goes straight to the end.
    const int index = numberDuration > 0 ? engine::ToInt(elapsed / numberDuration) : count;
    const double pastNumbers = elapsed - count * numberDuration;
    const bool showsFinal = index >= count && finalSprite;
    // With three sprites of 0.75 s, 0.8 s elapsed gives index 1, so the middle sprite shows at a
    // progress of about 0.07.
    if (index < count)
        Show(numberSprites[count - 1 - index], Progress(elapsed - index * numberDuration, numberDuration));
    if (showsFinal) Show(finalSprite, Progress(pastNumbers, finalSpriteDuration));

    const bool over = pastNumbers > (finalSprite ? finalSpriteDuration : 0);
    if (over) {
        _startTime.reset();
        node().SetActive(false);
    }
    // Without waiting, this is true on each frame of the final sprite and again at the end; the
    // flag lets only the first through.
    if ((over || (showsFinal && !_waitFinalSprite)) && !std::exchange(_finished, true)) OnCountdownFinished();
}

void CountdownImageWidget::Show(const std::shared_ptr<engine::Sprite>& sprite, float progress) {
    // The native size is set only on a change of sprite; the animation works through scale and
    // alpha.
    if (_image->sprite != sprite) {
        _image->sprite = sprite;
        _image->SetNativeSize();
    }
    node().SetLocalScale(engine::Lerp(1, endScale, scaleAnimationCurve.Evaluate(progress)));
    _image->color.a = engine::Lerp(1, endAlpha, alphaAnimationCurve.Evaluate(progress));
}

}  // namespace widgets
