#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}

namespace widgets {

/// Plays every particle system below it after a delay, for a time or without end.
class UIParticleEffect : public engine::Component {
public:
    bool playOnEnable = false;
    float playDelay = 0;      // seconds of game time
    float playDuration = -1;  // 0 or less: no end

    static void Describe(engine::Fields<UIParticleEffect>& f);

    void Play();
    /// The particles that are out live on.
    void Stop();

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _systems;
    std::optional<double> _startTime;
    bool _emitting = false;
};

}  // namespace widgets
