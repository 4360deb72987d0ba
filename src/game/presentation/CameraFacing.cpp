/*
 * Copies the main camera's whole rotation in the late update; without a main camera the node keeps
 * its own.
 */
#include "game/presentation/CameraFacing.h"

#include "engine/camera/Camera.h"

namespace game {

void CameraFacing::OnLateUpdate() {
    if (const engine::Camera* camera = engine::Camera::Main()) node().SetRotation(camera->node().Rotation());
}

}  // namespace game
