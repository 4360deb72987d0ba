/*
 * Plays one of two bursts, picked by the outcome of a turn; the one picked has to be set before
 * the call.
 */
#include "game/presentation/ParticleController.h"

namespace game {

void ParticleController::Describe(engine::Fields<ParticleController>& f) {
    f("turnSuccessParticle", &ParticleController::turnSuccessParticle);
    f("turnFailParticle", &ParticleController::turnFailParticle);
}

void ParticleController::PlayTurnParticle(bool isSuccess) {
    (isSuccess ? turnSuccessParticle : turnFailParticle)->Play();
}

}  // namespace game
