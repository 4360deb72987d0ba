/*
 * Registers the presentation components with the engine, each under a string equal to its class
 * name. The compiler checks the class but not the string, so renaming a class leaves its string as
 * it was.
 */
#include "game/Register.h"

#include "game/presentation/AnimationListener.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AutoAnimation.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraFacing.h"
#include "game/presentation/EffectController.h"
#include "game/presentation/EffectItemBase.h"
#include "game/presentation/LightFollower.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/VibrationManager.h"

namespace game {

// EffectItemBase has no entry: its pure virtual methods make it abstract, so only the effects
// derived from it can be created.
void RegisterPresentationTypes() {
    engine::RegisterComponent<AnimationListener>("AnimationListener");
    engine::RegisterComponent<AudioManager>("AudioManager");
    engine::RegisterComponent<AutoAnimation>("AutoAnimation");
    engine::RegisterComponent<BlendEffect>("BlendEffect");
    engine::RegisterComponent<CameraController>("CameraController");
    engine::RegisterComponent<CameraFacing>("CameraFacing");
    engine::RegisterComponent<EffectController>("EffectController");
    // HuggerEffect adds nothing to BlendEffect but a type and a name of its own.
    engine::RegisterComponent<HuggerEffect>("HuggerEffect");
    engine::RegisterComponent<LightFollower>("LightFollower");
    engine::RegisterComponent<MaskEffect>("MaskEffect");
    engine::RegisterComponent<ParticleController>("ParticleController");
    engine::RegisterComponent<VibrationManager>("VibrationManager");
}

}  // namespace game
