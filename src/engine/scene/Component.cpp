/*
 * Switches components on and off and removes them from their node.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) CurrentScene().Refresh(*this);
}

void Component::Destroy() {
    if (destroyed_) return;
    Scene& scene = CurrentScene();
    scene.Shut(*this);
    Retire();
    auto& siblings = node_->components_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Ownership moves to the scene's remains, so `this` is still alive when Destroy returns.
    scene.remains_.push_back(std::move(*self));
    siblings.erase(self);
}

}  // namespace engine
