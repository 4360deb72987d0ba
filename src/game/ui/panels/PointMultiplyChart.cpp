/*
 * Turns the angle of a swinging pin into a coin multiplier. Either button first stops the pin and
 * locks both buttons, then MultiplyEarned reports the result: the pin's zone after a completed
 * video, otherwise 1.
 */
#include "game/ui/panels/PointMultiplyChart.h"

#include "engine/ui/Button.h"
#include "game/presentation/AutoAnimation.h"
#include "game/ui/RewardedVideo.h"

namespace game {

void PointMultiplyChart::Describe(engine::Fields<PointMultiplyChart>& f) {
    f("pin", &PointMultiplyChart::pin)("rewardButton", &PointMultiplyChart::rewardButton);
    f("noThanksButton", &PointMultiplyChart::noThanksButton);
}

int PointMultiplyChart::MultiplierAt(float degrees) {
    // Only the distance from the centre matters, so -20 and 20 degrees both give 4. At 15 the
    // result is still 8, and at 45 it is already 1.
    const float offCentre = std::abs(engine::WrapAngle(degrees));
    if (offCentre <= 15) return 8;
    if (offCentre <= 30) return 4;
    return offCentre < 45 ? 2 : 1;
}

void PointMultiplyChart::OnCreate() {
    rewardButton->OnClick.Subscribe(this, [this] {
        // The pin must stand still before the video starts, because GetReward reads its angle only
        // afterwards.
        StopPin();
        ShowRewarded(this, "CoinMultiplier", "point_multiply_chart", [this](bool earned) { GetReward(earned); });
    });
    noThanksButton->OnClick.Subscribe(this, [this] {
        StopPin();
        MultiplyEarned(1);
    });
}

void PointMultiplyChart::SetOffered(bool offered) {
    pin->isEnabled = offered;
    rewardButton->interactable = offered;
    noThanksButton->interactable = offered;
}

void PointMultiplyChart::StopPin() {
    SetOffered(false);
    PinStopped();
}

void PointMultiplyChart::GetReward(bool isCompleted) { MultiplyEarned(isCompleted ? GetMultiplier() : 1); }

int PointMultiplyChart::GetMultiplier() const { return MultiplierAt(pin->node().LocalEuler().z); }

int PointMultiplyChart::GetMultiplier(bool& changed) {
    const int zone = pin->isEnabled ? GetMultiplier() : 1;
    const bool isOutside = pin->isEnabled && zone == 1;
    // A moving pin outside the zones reports no change. _multiplier starts at 0, so the first zone
    // reached always does.
    changed = !isOutside && zone != _multiplier;
    if (changed) _multiplier = zone;
    return zone;
}

}  // namespace game
