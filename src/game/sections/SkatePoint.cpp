/*
 * Lays the two boards at the start and the end of the stage's curve, raised along the curve's own
 * up; only their positions are set, so their rotations stay as they were.
 */
#include "game/sections/SkatePoint.h"

#include "engine/spline/Spline.h"
#include "game/level/Stage.h"

namespace game {

void SkatePoint::Describe(engine::Fields<SkatePoint>& f) {
    f("skateStage", &SkatePoint::skateStage)("yOffset", &SkatePoint::yOffset);
    f("startBoard", &SkatePoint::startBoard)("endBoard", &SkatePoint::endBoard);
}

void SkatePoint::OnStart() {
    const auto lay = [this](engine::Node& board, double percent) {
        const engine::SplineSample sample = skateStage->spline->Evaluate(percent);
        board.SetPosition(sample.position + sample.up * yOffset);
    };
    lay(*startBoard, 0);
    lay(*endBoard, 1);
}

}  // namespace game
