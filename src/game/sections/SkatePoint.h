#pragma once

#include "engine/scene/Node.h"

namespace game {

class Stage;

/// The trigger before a skateboard stage. It lays a board at each end of the ride.
class SkatePoint : public engine::Component {
public:
    engine::Ref<Stage> skateStage;
    float yOffset = 0;
    engine::Ref<engine::Node> startBoard, endBoard;

    static void Describe(engine::Fields<SkatePoint>& f);

    void OnStart() override;
};

}  // namespace game
