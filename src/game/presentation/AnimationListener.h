#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Passes on the clip event "EnemySlapped" of the animator on its node.
class AnimationListener : public engine::Component {
public:
    engine::Event<> OnSlapped;

    void OnCreate() override;

    void EnemySlapped() { OnSlapped(); }
};

}  // namespace game
