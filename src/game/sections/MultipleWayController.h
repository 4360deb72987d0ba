#pragma once

#include "game/sections/SectionController.h"

namespace game {

class MultipleWay;

/// Follows one branch of a forked road, which is half as wide as the road.
class MultipleWayController : public SectionController {
public:
    void OnUpdate() override;

    void OnEnterMultipleWay(MultipleWay& way);
    void StopMultipleWayControl();
    void ResetControl() override { StopMultipleWayControl(); }
    bool IsFollowing() const { return isControlStarted; }

private:
    engine::Routine TakeOver();
    void HandBack();
    void Release();

    engine::Ref<MultipleWay> currentWay;
    engine::Task _trackerDelay;
    bool isControlStarted = false;
};

}  // namespace game
