/*
 * Puts a child node at the start of the branch's curve, facing along it; GetStartSpot needs
 * OnCreate to have run.
 */
#include "game/sections/MultipleWay.h"

namespace game {

void MultipleWay::Describe(engine::Fields<MultipleWay>& f) { f("waySpline", &MultipleWay::waySpline); }

void MultipleWay::OnCreate() {
    const engine::SplineSample start = waySpline->Evaluate(0);
    startSpot = engine::Node::Create("StartSpot", &node());
    startSpot->SetPosition(start.position);
    startSpot->SetForward(start.forward);
}

}  // namespace game
