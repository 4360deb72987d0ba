#pragma once

#include "engine/particles/ParticleSystem.h"

namespace widgets {

/// Bursts the particle system of its node with one emoji, drawn from the cheering or the booing ones.
class EmojiFeedbackWidget : public engine::Component {
public:
    enum class Feedback { Positive, Negative };
    using Emojis = std::vector<std::shared_ptr<engine::Sprite>>;

    Emojis positiveEmojis, negativeEmojis;
    bool playOnEnable = false;
    Feedback awakeFeedback = Feedback::Positive;

    static void Describe(engine::Fields<EmojiFeedbackWidget>& f);

    void PlayPositiveFeedback() { Play(positiveEmojis); }
    void PlayNegativeFeedback() { Play(negativeEmojis); }

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Play(const Emojis& emojis);
};

}  // namespace widgets
