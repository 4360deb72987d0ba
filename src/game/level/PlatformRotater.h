#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

class CollectItem;
class Stage;

/// A turntable whose pickups keep facing the runner.
class PlatformRotater : public engine::Component {
public:
    float turnSpeed = 0;  // degrees a second

    static void Describe(engine::Fields<PlatformRotater>& f);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<engine::Ref<CollectItem>> rotateCollects;
    engine::Ref<Stage> stage;
};

}  // namespace game
