/*
 * Plays a particle burst of one emoji picked at random from the positive or negative list, when
 * asked, on enable if set so, or on the developer keys K and L.
 */
#include "widgets/EmojiFeedbackWidget.h"

#include "engine/core/Random.h"
#include "engine/platform/Input.h"

namespace widgets {

void EmojiFeedbackWidget::Describe(engine::Fields<EmojiFeedbackWidget>& f) {
    using W = EmojiFeedbackWidget;
    f("positiveEmojis", &W::positiveEmojis)("negativeEmojis", &W::negativeEmojis)("playOnEnable", &W::playOnEnable);
    f("awakeFeedback", &W::awakeFeedback);
}

void EmojiFeedbackWidget::OnEnable() {
    if (playOnEnable) Play(awakeFeedback == Feedback::Positive ? positiveEmojis : negativeEmojis);
}

void EmojiFeedbackWidget::OnUpdate() {
    if (engine::Input().DeveloperKeyPressed(engine::Key::K)) PlayPositiveFeedback();
    if (engine::Input().DeveloperKeyPressed(engine::Key::L)) PlayNegativeFeedback();
}

void EmojiFeedbackWidget::Play(const Emojis& emojis) {
    // With nothing to pick from, a burst already running is left alone.
    if (emojis.empty()) return;
    auto& system = node().GetOrAdd<engine::ParticleSystem>();
    // The previous burst is removed before the sprite changes, so two emojis do not mix.
    system.Stop();
    system.Clear();
    system.sprites = {engine::Random().Pick(emojis)};
    system.Play();
}

}  // namespace widgets
