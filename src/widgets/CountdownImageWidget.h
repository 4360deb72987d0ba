#pragma once

#include "engine/ui/Image.h"

namespace widgets {

/// Counts down with one sprite after another in the image of its node, which is off while it does not count.
class CountdownImageWidget : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> numberSprites;  // the first is shown last
    std::shared_ptr<engine::Sprite> finalSprite;
    engine::Curve scaleAnimationCurve;  // over each sprite's time, 0..1
    float endScale = 1.5f;
    engine::Curve alphaAnimationCurve;
    float endAlpha = 0;
    float numberDuration = 0.75f;  // seconds of game time
    float finalSpriteDuration = 0.75f;

    engine::Event<> OnCountdownFinished;

    static void Describe(engine::Fields<CountdownImageWidget>& f);

    /// With `waitFinalSprite` it finishes after the final sprite, and otherwise as that appears.
    void StartCountdown(bool waitFinalSprite);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite, float progress);

    engine::Ref<engine::Image> _image;
    std::optional<double> _startTime;
    bool _waitFinalSprite = false;
    bool _finished = false;
};

}  // namespace widgets
