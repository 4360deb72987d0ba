/*
 * Polls the distance from the main camera to a node four times a second, either to switch a list
 * of nodes on and off or to hold a routine back until the camera is close. Both uses share one
 * test; the switch brings its own range, the waiting routine a fixed 70.
 */
#include "game/player/ProximitySwitch.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"

namespace game {
namespace {

constexpr float kMotionRange = 70;
constexpr float kProximityCheckSeconds = 0.25f;

bool IsCameraWithin(float range, const engine::Node& node) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera every node counts as near, so nothing is switched off and no routine
    // is left waiting.
    return !camera || glm::distance(camera->node().Position(), node.Position()) <= range;
}

}  // namespace

void ProximitySwitch::Describe(engine::Fields<ProximitySwitch>& f) {
    f("nodes", &ProximitySwitch::nodes)("range", &ProximitySwitch::range);
}

void ProximitySwitch::OnEnable() { Run(Watch()); }

engine::Routine ProximitySwitch::Watch() {
    co_await engine::NextFrame();  // a new node is not in its place yet
    for (;;) {
        const bool isNear = IsCameraWithin(range, node());
        for (const auto& switched : nodes) switched->SetActive(isNear);
        co_await engine::Seconds(kProximityCheckSeconds);
    }
}

engine::Routine CameraComesNear(engine::Ref<engine::Node> node) {
    while (!IsCameraWithin(kMotionRange, *node)) co_await engine::Seconds(kProximityCheckSeconds);
}

}  // namespace game
