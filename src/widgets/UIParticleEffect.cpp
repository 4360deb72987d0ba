/*
 * Plays a group of particle systems on a timer. Play only notes the game time, and OnLateUpdate
 * does the rest: it starts the systems once the delay is over and calls Stop when the duration has
 * run out.
 */
#include "widgets/UIParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "widgets/Timing.h"

namespace widgets {

void UIParticleEffect::Describe(engine::Fields<UIParticleEffect>& f) {
    f("playOnEnable", &UIParticleEffect::playOnEnable)("playDelay", &UIParticleEffect::playDelay);
    f("playDuration", &UIParticleEffect::playDuration);
}

void UIParticleEffect::OnCreate() {
    _systems = node().GetAllInChildren<engine::ParticleSystem>();
    Stop();
}

void UIParticleEffect::OnEnable() {
    Stop();
    if (playOnEnable) Play();
}

void UIParticleEffect::Play() { _startTime = engine::Time().now; }

void UIParticleEffect::Stop() {
    _startTime.reset();
    _emitting = false;
    for (const auto& system : _systems) system->Stop();
}

void UIParticleEffect::OnLateUpdate() {
    if (!_startTime) return;
    const double playing = Since(*_startTime) - playDelay;
    if (playing >= 0 && !std::exchange(_emitting, true)) {
        for (const auto& system : _systems) {
            // A system plays those below it, which must not burst twice.
            const engine::Node* parent = system->node().Parent();
            const auto* above = parent ? parent->GetInParents<engine::ParticleSystem>() : nullptr;
            // A system above that lies outside this node is not started from here, so it does not
            // count.
            if (!above || !above->node().IsInside(node())) system->Play();
        }
    }
    // The duration counts from the end of the delay: with a delay of 1 and a duration of 2, the
    // systems stop 3 seconds after Play.
    if (playDuration > 0 && playing >= playDuration) Stop();
}

}  // namespace widgets
