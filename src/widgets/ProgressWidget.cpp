/*
 * Moves a shown fill towards a target and writes its percentage. SetFill stores the target; Show,
 * directly or through OnLateUpdate, hands the fill to the subclass's ApplyFill, and FillAmount
 * reads it back from the image or material. The fill on screen is therefore the state a run
 * continues from.
 */
#include "widgets/ProgressWidget.h"

namespace widgets {

std::string PercentText(float fill) {
    constexpr float kRoundingError = 1e-4f;
    // Without the added margin, 52.999996 would floor to 52. A fill of 0.999 still gives 99.
    return std::to_string(engine::ToInt(std::floor(fill * 100 + kRoundingError))) + "%";
}

void ProgressWidget::Describe(engine::Fields<ProgressWidget>& f) {
    f("fillImage", &ProgressWidget::fillImage)("progressText", &ProgressWidget::progressText);
    f("useTimedFill", &ProgressWidget::useTimedFill)("timedFillSpeed", &ProgressWidget::timedFillSpeed);
}

// Taking the existing fill as the target keeps OnLateUpdate from starting a run.
void ProgressWidget::OnCreate() { Show(_target = FillAmount()); }

void ProgressWidget::SetFill(float fillAmount, bool instant) {
    if (engine::Approximately(fillAmount, FillAmount())) return;
    _target = engine::Clamp01(fillAmount);
    if (instant || !useTimedFill) Show(_target);
}

void ProgressWidget::OnLateUpdate() {
    if (!useTimedFill || engine::Approximately(FillAmount(), _target)) return;
    const float fill = engine::MoveTowards(FillAmount(), _target, timedFillSpeed * engine::Time().delta);
    const bool arrived = engine::Approximately(fill, _target);
    Show(arrived ? _target : fill);
    // Raised after Show, so listeners read the final fill.
    if (arrived) OnTimedFillFinished();
}

void ProgressWidget::Show(float fill) {
    ApplyFill(fill);
    if (progressText) progressText->text = PercentText(fill);
}

void GenericProgressBar::Describe(engine::Fields<GenericProgressBar>& f) {
    f.Base<ProgressWidget>()("useDynamicColoring", &GenericProgressBar::useDynamicColoring);
    f("startDynamicColor", &GenericProgressBar::startDynamicColor);
    f("endDynamicColor", &GenericProgressBar::endDynamicColor);
}

void GenericProgressBar::ApplyFill(float fill) {
    fillImage->fillAmount = fill;
    if (useDynamicColoring) fillImage->color = engine::Lerp(startDynamicColor, endDynamicColor, fill);
}

engine::Vec4& UnlockProgressWidget::MaterialProgress() const {
    auto& material = fillImage->material;
    if (!material) material = engine::ShaderMaterial{"unlockFill"};
    // try_emplace inserts only a missing key, so values already set survive. The first read of the
    // fill may create the material.
    material->values.try_emplace("_SpriteRect", 0, 0, 1, 1);  // the image keeps it up to date
    return material->values.try_emplace("_Progress", 0).first->second;
}

}  // namespace widgets
