#pragma once

#include "engine/scene/Node.h"

namespace game {

class PlayerController;

/// Keeps a light at the same angle to the road, whichever way that runs.
class LightFollower : public engine::Component {
public:
    engine::Ref<PlayerController> player;

    static void Describe(engine::Fields<LightFollower>& f);

    void OnStart() override { defaultRotation = node().Rotation(); }
    void OnLateUpdate() override;

private:
    engine::Quat defaultRotation = engine::kNoRotation;
};

}  // namespace game
