/*
 * Plays a star rating in two optional phases, flying in and then filling. Play resets the row,
 * stores the clamped count and enters FlyIn or Fill; FlyIn leads on to Fill, which ends by raising
 * OnPlayFinished. In both phases the last star's tween triggers what follows.
 */
#include "widgets/StarProgressWidget.h"

#include <algorithm>

namespace widgets {

void StarProgressWidget::StarItem::Describe(engine::Fields<StarItem>& f) {
    f("parentTransform", &StarItem::parentTransform)("fillImage", &StarItem::fillImage);
}

void StarProgressWidget::Describe(engine::Fields<StarProgressWidget>& f) {
    using W = StarProgressWidget;
    f("starItems", &W::starItems)("useStartAnimation", &W::useStartAnimation);
    f("startAnimItemDuration", &W::startAnimItemDuration)("useFillAnimation", &W::useFillAnimation);
    f("fillAnimItemDuration", &W::fillAnimItemDuration);
}

void StarProgressWidget::Reset() {
    // Comes first, so that a running animation can't overwrite the values set below.
    KillTweens();
    SetStarsFilledInstant(0);
    for (const StarItem& star : starItems) star.Group().alpha = useStartAnimation ? 0 : 1;
}

void StarProgressWidget::SetStarsFilledInstant(int filledStarCount) {
    for (int i = 0; i < std::ssize(starItems); ++i) starItems[i].fillImage->fillAmount = i < filledStarCount ? 1 : 0;
}

void StarProgressWidget::Play(int filledStarCount) {
    Reset();
    _filledStarCount = std::clamp<int>(filledStarCount, 0, starItems.size());
    // Done before the fly-in, so the stars arrive already filled.
    if (!useFillAnimation) SetStarsFilledInstant(_filledStarCount);
    // An empty row skips FlyIn, which needs a last tween to continue from.
    useStartAnimation && !starItems.empty() ? FlyIn() : Fill();
}

void StarProgressWidget::FlyIn() {
    constexpr float kStartScale = 2, kStartDegrees = 60;
    engine::Tween last;
    for (int i = 0; i < std::ssize(starItems); ++i) {
        // Holds a copy of the star, as the tween outlives this loop.
        const auto show = [star = starItems[i]](float progress) {
            star.Group().alpha = progress;
            star.parentTransform->SetLocalScale(engine::Lerp(kStartScale, 1, progress));
            star.parentTransform->SetLocalRotation(engine::AngleAxis(kStartDegrees * (1 - progress), engine::kForward));
        };
        // Puts later stars in their starting pose while they wait their turn.
        show(0);
        // At 0.2 seconds each, the third star starts at 0.4 and lands at 0.6.
        last = engine::Tween(*this, startAnimItemDuration, show).After(startAnimItemDuration * i);
    }
    last.OnComplete(this, [this] { Fill(); });
}

void StarProgressWidget::Fill() {
    // With nothing to animate, the event is raised before Play returns.
    if (!useFillAnimation || _filledStarCount == 0) return OnPlayFinished();
    engine::Tween last;
    for (int i = 0; i < _filledStarCount; ++i) {
        engine::Image& image = *starItems[i].fillImage;
        last = engine::TweenField(image, image.fillAmount, 1, fillAnimItemDuration);
        last.After(fillAnimItemDuration * i).OwnedBy(this);
    }
    last.OnComplete(this, [this] { OnPlayFinished(); });
}

}  // namespace widgets
