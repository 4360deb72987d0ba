#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Spline;
}

namespace game {

class Stage;

/// The place that a lost run can go on from.
class CheckPoint : public engine::Component {
public:
    engine::Ref<Stage> checkPointStage;
    engine::Ref<engine::Node> flag1, flag2;
    engine::Ref<engine::Node> celebration;  // shown with the flags, if any

    static void Describe(engine::Fields<CheckPoint>& f);

    void OnCreate() override;

    engine::Ref<engine::Spline> GetPointSpline() const;
    void OpenFlags();
};

}  // namespace game
