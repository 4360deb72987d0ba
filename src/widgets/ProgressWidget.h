#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace widgets {

/// The whole percent of a fill, such as "53%" for 0.53, which a float holds as a shade under it.
std::string PercentText(float fill);

/// A fill from 0 to 1, with an optional percentage, that jumps or runs to its target.
class ProgressWidget : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> progressText;  // optional
    bool useTimedFill = false;
    float timedFillSpeed = 1;  // a second

    engine::Event<> OnTimedFillFinished;

    static void Describe(engine::Fields<ProgressWidget>& f);

    virtual float FillAmount() const = 0;
    void SetFill(float fillAmount, bool instant = false);

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    virtual void ApplyFill(float fill) = 0;

private:
    void Show(float fill);

    float _target = 0;
};

/// A bar that may change its colour as it fills.
class GenericProgressBar : public ProgressWidget {
public:
    bool useDynamicColoring = false;
    engine::Color startDynamicColor, endDynamicColor;

    static void Describe(engine::Fields<GenericProgressBar>& f);

    float FillAmount() const override { return fillImage->fillAmount; }

private:
    void ApplyFill(float fill) override;
};

/// A picture that its material reveals from the bottom up.
class UnlockProgressWidget : public ProgressWidget {
public:
    float FillAmount() const override { return MaterialProgress().x; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { fillImage->sprite = std::move(sprite); }

private:
    void ApplyFill(float fill) override { MaterialProgress().x = fill; }
    engine::Vec4& MaterialProgress() const;
};

}  // namespace widgets
