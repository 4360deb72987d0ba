/*
 * Draws a fill between 0 and 1 on a picture and, if present, on a bar and a text. The picture's
 * own fillAmount is the current value. SetFill either draws at once or sets a target, which
 * OnLateUpdate walks toward, raising OnTimedFillFinished on arrival.
 */
#include "game/ui/progress/UnlockProgressUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/ProgressWidget.h"

namespace game {

void UnlockProgressUI::Describe(engine::Fields<UnlockProgressUI>& f) {
    f("fillImage", &UnlockProgressUI::fillImage)("bckground", &UnlockProgressUI::bckground);
    f("barImage", &UnlockProgressUI::barImage)("progressText", &UnlockProgressUI::progressText);
    f("useTimedFill", &UnlockProgressUI::useTimedFill)("timedFillSpeed", &UnlockProgressUI::timedFillSpeed);
}

void UnlockProgressUI::OnCreate() { UpdateFill(FillAmount()); }

void UnlockProgressUI::OnLateUpdate() {
    if (!_target) return;
    // At a speed of 0.5, going from 0.4 to 0.65 takes half a second.
    UpdateFill(engine::MoveTowards(FillAmount(), *_target, timedFillSpeed * engine::Time().delta));
    if (!engine::Approximately(FillAmount(), *_target)) return;
    // Cleared before the event, so that a handler can start a new fill without having its target
    // wiped afterwards.
    _target.reset();
    OnTimedFillFinished();
}

void UnlockProgressUI::SetSprite(std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Sprite> background) {
    fillImage->sprite = std::move(sprite);
    bckground->sprite = std::move(background);
}

void UnlockProgressUI::SetFill(float fillAmount, bool instant) {
    // A running fill is dropped without its event, and an instant one raises none either.
    _target.reset();
    if (useTimedFill && !instant) {
        _target = engine::Clamp01(fillAmount);
    } else {
        UpdateFill(engine::Clamp01(fillAmount));
    }
}

void UnlockProgressUI::UpdateFill(float fillAmount) {
    fillImage->fillAmount = fillAmount;
    if (barImage) barImage->fillAmount = fillAmount;
    if (progressText) progressText->text = widgets::PercentText(fillAmount);
}

float UnlockProgressUI::FillAmount() const { return fillImage->fillAmount; }

}  // namespace game
