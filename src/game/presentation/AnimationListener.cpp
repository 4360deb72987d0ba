/*
 * Subscribes to the animator found on the node at creation; without one it subscribes to nothing.
 */
#include "game/presentation/AnimationListener.h"

#include "engine/animation/Animator.h"

namespace game {

void AnimationListener::OnCreate() {
    auto* animator = node().Get<engine::Animator>();
    if (!animator) return;
    animator->OnClipEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "EnemySlapped") EnemySlapped();
    });
}

}  // namespace game
