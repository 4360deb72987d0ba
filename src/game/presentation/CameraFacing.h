#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Gives its node the camera's orientation.
class CameraFacing : public engine::Component {
public:
    void OnLateUpdate() override;
};

}  // namespace game
