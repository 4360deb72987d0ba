/*
 * Gives the engine's component types to the registry, each under a text name, and finally touches
 * the shared UI system. It is one flat list without conditions, called once by main after the app
 * is built and before the other modules register theirs.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BipedIk.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/physics/Ragdoll.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiSystem.h"
#include "engine/spline/SplineMesh.h"

namespace engine {

void RegisterTypes() {
    // Animation
    RegisterComponent<Animator>("Animator");
    // The name is a separate string that happens to match the class. Renaming the class leaves the
    // string as it was, so anything that looks a component up by name is affected only if the
    // string changes.
    RegisterComponent<BipedIk>("BipedIk");
    // Some types, such as this one and ClipPlayer, have no header of their own name included above
    // and are declared through another. Moving one into a new header means including that header
    // here.
    RegisterComponent<BoneCover>("BoneCover");
    RegisterComponent<ClipPlayer>("ClipPlayer");
    RegisterComponent<Ragdoll>("Ragdoll");
    RegisterComponent<Skeleton>("Skeleton");
    RegisterComponent<TweenAnimation>("TweenAnimation");

    // Splines, physics, cameras and sound
    RegisterComponent<Spline>("Spline");
    RegisterComponent<SplineMesh>("SplineMesh");
    RegisterComponent<Collider>("Collider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<DollyPath>("DollyPath");
    RegisterComponent<Dolly>("Dolly");
    RegisterComponent<TargetGroup>("TargetGroup");
    RegisterComponent<CameraBrain>("CameraBrain");
    RegisterComponent<AudioListener>("AudioListener");
    RegisterComponent<AudioSource>("AudioSource");

    // Drawing
    RegisterComponent<Light>("Light");
    RegisterComponent<Sky>("Sky");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<MeshBaker>("MeshBaker");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<WorldText>("WorldText");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<ScreenEffects>("ScreenEffects");
    RegisterComponent<ParticleSystem>("ParticleSystem");

    // UI
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<UiRect>("UiRect");
    RegisterComponent<Layout>("Layout");
    RegisterComponent<Image>("Image");
    RegisterComponent<Text>("Text");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<ScrollSnap>("ScrollSnap");
    // Unlike the lines above, this passes no name and ignores the result: the call is made for its
    // effect alone, so it is not a leftover to remove.
    Shared<UiSystem>();
}

}  // namespace engine
