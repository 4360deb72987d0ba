#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// Keeps nodes active only while the camera is near, so that what moves far away costs nothing.
class ProximitySwitch : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> nodes;
    float range = 60;

    static void Describe(engine::Fields<ProximitySwitch>& f);

    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

private:
    engine::Routine Watch();
};

/// Goes on at once when the camera is near the node, and otherwise when it has come near.
engine::Routine CameraComesNear(engine::Ref<engine::Node> node);

}  // namespace game
