#pragma once

#include "engine/particles/ParticleSystem.h"

namespace game {

/// The bursts around the player that say whether a turn was for the better.
class ParticleController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> turnSuccessParticle, turnFailParticle;

    static void Describe(engine::Fields<ParticleController>& f);

    void PlayTurnParticle(bool isSuccess);
};

}  // namespace game
