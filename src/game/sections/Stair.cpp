/*
 * Makes a child node at the foot of the steps on start; MoveStartSpot shifts it, and
 * ResetStartSpot undoes such shifts by reading the curve again.
 */
#include "game/sections/Stair.h"

namespace game {

void Stair::Describe(engine::Fields<Stair>& f) {
    f("stairSpline", &Stair::stairSpline)("topGroundSpline", &Stair::topGroundSpline);
}

void Stair::OnStart() {
    startSpot = engine::Node::Create("StartSpot", &node());
    ResetStartSpot();
}

void Stair::MoveStartSpot(engine::Vec3 deltaMove) { startSpot->Translate(deltaMove); }

void Stair::ResetStartSpot() { startSpot->SetPosition(stairSpline->Evaluate(0).position); }

}  // namespace game
