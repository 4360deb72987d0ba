#pragma once

#include "engine/spline/Spline.h"

namespace game {

/// A flight of steps with a flat top, and the trigger before it.
class Stair : public engine::Component {
public:
    engine::Ref<engine::Spline> stairSpline, topGroundSpline;

    static void Describe(engine::Fields<Stair>& f);

    void OnStart() override;

    engine::Node& GetStartSpot() const { return *startSpot; }
    void MoveStartSpot(engine::Vec3 deltaMove);
    /// Back to the foot of the steps.
    void ResetStartSpot();

private:
    engine::Ref<engine::Node> startSpot;
};

}  // namespace game
