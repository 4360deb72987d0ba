#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace widgets {

/// One stage of a StageProgressWidget.
class StageProgressWidgetKnob : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage, iconImage, checkImage;
    std::shared_ptr<engine::Sprite> standardBackgroundSprite, activeBackgroundSprite;

    static void Describe(engine::Fields<StageProgressWidgetKnob>& f);

    void SetState(bool active, bool checked);
    /// None hides the icon.
    void SetIcon(std::shared_ptr<engine::Sprite> icon);
    engine::Tween PlayCheck(float duration, float startScale);

private:
    void ShowCheck(float progress, float startScale);
};

/// The bar between two knobs.
class StageProgressWidgetFillBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;

    static void Describe(engine::Fields<StageProgressWidgetFillBar>& f);

    engine::Tween PlayFill(float duration);
};

/// A row of knobs joined by bars, with the active stage lit and the passed ones checked.
class StageProgressWidget : public engine::Component {
public:
    engine::Ref<StageProgressWidgetFillBar> fillBarSample;  // the first bar and knob, from which the others are copied
    engine::Ref<StageProgressWidgetKnob> knobSample;
    float knobDistance = 100;
    float fillBarSizeOffset = 10;
    float knobAnimationDuration = 0.3f;  // seconds of game time
    float knobAnimationStartScale = 3;
    float fillBarAnimationDuration = 0.5f;

    int ActiveItemIndex = 0;  // the count once every stage is passed
    int TotalItemCount = 0;

    static void Describe(engine::Fields<StageProgressWidget>& f);

    void Initialize(int itemCount, int activeItemIndex);
    void Initialize(const std::vector<std::shared_ptr<engine::Sprite>>& itemIcons, int activeItemIndex);
    void SetItemIcon(int itemIndex, std::shared_ptr<engine::Sprite> itemIcon);
    /// With no active stage it finishes at once.
    void PlayStagePassAnimation(std::function<void()> finishCallback);
    /// Null where there is none.
    StageProgressWidgetKnob* ActiveItemKnob() const;
    StageProgressWidgetFillBar* ActiveItemFillBar() const;

private:
    void CreateMissingItems();
    engine::Routine PassStage(std::function<void()> finishCallback);

    std::vector<engine::Ref<StageProgressWidgetFillBar>> _fillBars;
    std::vector<engine::Ref<StageProgressWidgetKnob>> _knobs;
    bool _passing = false;
};

}  // namespace widgets
