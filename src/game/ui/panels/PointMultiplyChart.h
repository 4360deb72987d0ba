#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace game {

class AutoAnimation;

/// A pin that swings over zones of x2, x4 and x8. A rewarded video pays the zone where it was stopped.
class PointMultiplyChart : public engine::Component {
public:
    engine::Ref<AutoAnimation> pin;
    engine::Ref<engine::Button> rewardButton, noThanksButton;
    engine::Event<int> MultiplyEarned;
    engine::Event<> PinStopped;

    static void Describe(engine::Fields<PointMultiplyChart>& f);
    static int MultiplierAt(float degrees);

    void OnCreate() override;
    void Activate() { SetOffered(true); }
    /// The zone under the pin, whether or not it moves.
    int GetMultiplier() const;
    /// For the display, which keeps the last zone's figure while the pin swings outside the chart.
    int GetMultiplier(bool& changed);

private:
    void SetOffered(bool offered);
    void StopPin();
    void GetReward(bool isCompleted);

    int _multiplier = 0;  // last reported to the display
};

}  // namespace game
