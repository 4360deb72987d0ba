#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace widgets {

/// Sun rays that pop in and turn against each other.
class JapaneseSunPop : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    std::vector<engine::Ref<engine::Image>> sunImages;
    bool playPopOnEnable = false;
    float popDuration = 0.3f;  // seconds of game time
    float turnSpeed = 10;      // degrees a second

    static void Describe(engine::Fields<JapaneseSunPop>& f);

    void PlayPop();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    static constexpr float kStartScale = 0.01f;

    std::optional<double> _popStartTime;
};

}  // namespace widgets
