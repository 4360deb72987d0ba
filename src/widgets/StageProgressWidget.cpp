/*
 * Lays out a centred row of knobs and bars and animates the step from one stage to the next.
 * Initialize must come first: it sets the counts, fills the pools of knobs and bars from the
 * samples and puts each item in its state. PlayStagePassAnimation then runs a coroutine that
 * awaits the tweens of the active knob and bar before it moves ActiveItemIndex on.
 */
#include "widgets/StageProgressWidget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace widgets {

void StageProgressWidgetKnob::Describe(engine::Fields<StageProgressWidgetKnob>& f) {
    using W = StageProgressWidgetKnob;
    f("backgroundImage", &W::backgroundImage)("iconImage", &W::iconImage)("checkImage", &W::checkImage);
    f("standardBackgroundSprite", &W::standardBackgroundSprite)("activeBackgroundSprite", &W::activeBackgroundSprite);
}

void StageProgressWidgetKnob::SetState(bool active, bool checked) {
    backgroundImage->sprite = active ? activeBackgroundSprite : standardBackgroundSprite;
    checkImage->node().SetActive(checked);
    // Restores full size and opacity, which PlayCheck may have changed.
    ShowCheck(1, 1);
}

void StageProgressWidgetKnob::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    iconImage->node().SetActive(icon != nullptr);
    iconImage->sprite = std::move(icon);
}

engine::Tween StageProgressWidgetKnob::PlayCheck(float duration, float startScale) {
    checkImage->node().SetActive(true);
    // Sets the starting pose at once, so the check is not seen at its old size before the tween's
    // first step.
    ShowCheck(0, startScale);
    return engine::Tween(*this, duration, [this, startScale](float progress) { ShowCheck(progress, startScale); })
        .WithEase(engine::Ease::Linear);
}

void StageProgressWidgetKnob::ShowCheck(float progress, float startScale) {
    // With a start scale of 3, half way through gives scale 2 and alpha 0.5.
    checkImage->node().SetLocalScale(engine::Lerp(startScale, 1, progress));
    checkImage->color.a = progress;
}

void StageProgressWidgetFillBar::Describe(engine::Fields<StageProgressWidgetFillBar>& f) {
    f("fillImage", &StageProgressWidgetFillBar::fillImage);
}

engine::Tween StageProgressWidgetFillBar::PlayFill(float duration) {
    // Must precede the tween, which takes the current fill as its starting value.
    fillImage->fillAmount = 0;
    return engine::TweenField(*fillImage, fillImage->fillAmount, 1, duration).WithEase(engine::Ease::Linear);
}

void StageProgressWidget::Describe(engine::Fields<StageProgressWidget>& f) {
    using W = StageProgressWidget;
    f("fillBarSample", &W::fillBarSample)("knobSample", &W::knobSample)("knobDistance", &W::knobDistance);
    f("fillBarSizeOffset", &W::fillBarSizeOffset)("knobAnimationDuration", &W::knobAnimationDuration);
    f("knobAnimationStartScale", &W::knobAnimationStartScale);
    f("fillBarAnimationDuration", &W::fillBarAnimationDuration);
}

void StageProgressWidget::Initialize(int itemCount, int activeItemIndex) {
    // Returning here leaves the row as it was before the call.
    if (itemCount < 1) {
        return engine::log::Error("Item count must be at least 1! Canceling Stage Progress Widget initialization.");
    }
    TotalItemCount = itemCount;
    // The upper bound is itemCount and not the last index, because that value means every stage is
    // passed: all knobs checked, none active.
    ActiveItemIndex = std::clamp(activeItemIndex, 0, itemCount);
    CreateMissingItems();

    const float step = knobSample->node().GetOrAdd<engine::UiRect>().LocalRect().width + knobDistance;
    const auto place = [&](engine::Node& item, int index, int count) {
        item.SetActive(index < count);
        // Centres the items on 0. With a step of 160, three knobs land at -160, 0 and 160, and
        // their two bars at -80 and 80, midway between knobs.
        item.SetLocalPosition({(index - (count - 1) / 2.f) * step, 0, 0});
    };
    // Walks the whole pool, not just itemCount, so that knobs left from a longer row get hidden.
    for (int i = 0; i < std::ssize(_knobs); ++i) {
        place(_knobs[i]->node(), i, itemCount);
        _knobs[i]->SetIcon(nullptr);
        _knobs[i]->SetState(i == ActiveItemIndex, i < ActiveItemIndex);
    }
    for (int i = 0; i < std::ssize(_fillBars); ++i) {
        // One bar fewer than knobs; a single stage gives a count of 0, which hides even the sample
        // bar.
        place(_fillBars[i]->node(), i, itemCount - 1);
        _fillBars[i]->node().GetOrAdd<engine::UiRect>().size.x = knobDistance + fillBarSizeOffset;
        _fillBars[i]->fillImage->fillAmount = i < ActiveItemIndex ? 1 : 0;
    }
}

void StageProgressWidget::CreateMissingItems() {
    // The samples themselves serve as the first items. The pools only grow, so a later Initialize
    // reuses what is there.
    if (_knobs.empty()) {
        _fillBars.push_back(fillBarSample);
        _knobs.push_back(knobSample);
    }
    while (std::ssize(_fillBars) < TotalItemCount - 1) {
        engine::Node& bar = fillBarSample->node().Copy(fillBarSample->node().Parent());
        bar.SetSiblingIndex(0);
        _fillBars.emplace_back(bar.Get<StageProgressWidgetFillBar>());
    }
    while (std::ssize(_knobs) < TotalItemCount) {
        _knobs.emplace_back(knobSample->node().Copy(knobSample->node().Parent()).Get<StageProgressWidgetKnob>());
    }
}

void StageProgressWidget::Initialize(const std::vector<std::shared_ptr<engine::Sprite>>& itemIcons,
                                     int activeItemIndex) {
    // Has to run before the icons are set, since it creates the knobs and clears their icons.
    Initialize(static_cast<int>(itemIcons.size()), activeItemIndex);
    for (int i = 0; i < std::ssize(itemIcons); ++i) SetItemIcon(i, itemIcons[i]);
}

void StageProgressWidget::SetItemIcon(int itemIndex, std::shared_ptr<engine::Sprite> itemIcon) {
    if (itemIndex >= 0 && itemIndex < std::ssize(_knobs)) _knobs[itemIndex]->SetIcon(std::move(itemIcon));
}

StageProgressWidgetKnob* StageProgressWidget::ActiveItemKnob() const {
    // Also null before Initialize, when both numbers are 0.
    return ActiveItemIndex < TotalItemCount ? _knobs.at(ActiveItemIndex).Get() : nullptr;
}

StageProgressWidgetFillBar* StageProgressWidget::ActiveItemFillBar() const {
    // The last knob has no bar after it.
    return ActiveItemIndex < TotalItemCount - 1 ? _fillBars.at(ActiveItemIndex).Get() : nullptr;
}

void StageProgressWidget::PlayStagePassAnimation(std::function<void()> finishCallback) {
    // Sets the flag and tests its old value in one step; PassStage clears it.
    if (std::exchange(_passing, true)) {
        return engine::log::Error(
            "Stage pass animation is working already. Can't start new one without finishing previous.");
    }
    Run(PassStage(std::move(finishCallback)));
}

// The callback is taken by value so that it lives in the coroutine across the awaits. From stage 0
// of 3, knob 0 is checked, bar 0 fills, then knob 1 lights up.
engine::Routine StageProgressWidget::PassStage(std::function<void()> finishCallback) {
    if (auto* knob = ActiveItemKnob()) co_await knob->PlayCheck(knobAnimationDuration, knobAnimationStartScale);
    if (auto* bar = ActiveItemFillBar()) co_await bar->PlayFill(fillBarAnimationDuration);
    if (ActiveItemIndex < TotalItemCount - 1) _knobs[++ActiveItemIndex]->SetState(true, false);
    // Cleared before the callback, which may thus start the next pass itself.
    _passing = false;
    if (finishCallback) finishCallback();
}

}  // namespace widgets
