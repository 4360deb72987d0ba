/*
 * Watches for its node falling behind the main camera, and then hands the node's parent to the
 * pool given in New.
 */
#include "game/level/PooleableObject.h"

#include "engine/camera/Camera.h"

namespace game {

void PooleableObject::OnUpdate() {
    if (!isActive || !isAlive) return;
    if (!refTarget && engine::Camera::Main()) refTarget = engine::Camera::Main()->node();
    // Positive means behind: a camera at z 10 looking along +z and a node at z 4 give 6.
    if (refTarget && glm::dot(refTarget->Position() - node().Position(), refTarget->Forward()) > 0) Free();
}

void PooleableObject::New(ObjectPool& owner) {
    if (!isAlive) return;
    isActive = true;
    pool = owner;
}

void PooleableObject::Free() {
    isActive = false;
    if (pool) pool->Release(*node().Parent());
}

void PooleableObject::Destroy() {
    isActive = isAlive = false;
    node().SetActive(false);
}

}  // namespace game
