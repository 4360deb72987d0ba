/*
 * Finds the stage that a checkpoint belongs to, gives out that stage's spline and raises the
 * flags. GetPointSpline relies on OnCreate having found a Stage among the parents.
 */
#include "game/level/CheckPoint.h"

#include "game/level/Stage.h"

namespace game {

void CheckPoint::Describe(engine::Fields<CheckPoint>& f) {
    f("flag1", &CheckPoint::flag1)("flag2", &CheckPoint::flag2)("celebration", &CheckPoint::celebration);
}

void CheckPoint::OnCreate() { checkPointStage = node().GetInParents<Stage>(); }

engine::Ref<engine::Spline> CheckPoint::GetPointSpline() const { return checkPointStage->spline; }

void CheckPoint::OpenFlags() {
    // Both flags must be set, while the celebration is optional.
    for (const auto& flag : {flag1, flag2}) flag->TweenRotation(engine::kNoRotation, 0.5f).OwnedBy(this);
    if (celebration) celebration->SetActive(true);
}

}  // namespace game
