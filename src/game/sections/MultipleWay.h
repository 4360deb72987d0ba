#pragma once

#include "engine/spline/Spline.h"

namespace game {

/// One branch of a forked road, and the trigger before it.
class MultipleWay : public engine::Component {
public:
    engine::Ref<engine::Spline> waySpline;

    static void Describe(engine::Fields<MultipleWay>& f);

    void OnCreate() override;

    engine::Node& GetStartSpot() const { return *startSpot; }

private:
    engine::Ref<engine::Node> startSpot;
};

}  // namespace game
