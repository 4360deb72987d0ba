#pragma once

#include "engine/ui/Canvas.h"

namespace widgets {

/// Fades in the refusal of an offer after a delay. It can be pressed only once it is fully visible.
class NoThanksButton : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    bool playFadeInOnEnable = false;
    float fadeInDelay = 1;  // seconds of game time
    float fadeInDuration = 1;

    static void Describe(engine::Fields<NoThanksButton>& f);

    void PlayFadeIn();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Hide();

    std::optional<double> _fadeStartTime;
};

}  // namespace widgets
