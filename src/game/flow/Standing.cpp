/*
 * Turns character level, percent and gold into finish distances, ratios and the reward, by
 * arithmetic alone and without stored state.
 */
#include "game/flow/Standing.h"

#include <algorithm>
#include <cmath>

namespace game {

// At index 0 or 1 a percent of 0.4 gives 10; from index 2 it is a flat 30.
float Standing::RampMoveDistance() const { return index > 1 ? 30 : percent * 25; }

// Each level is worth a quarter of the strip. With a strip of 80, index 2 at 0.5 gives 35 + 20 *
// 1.5 = 65. Index 4 from 0.5 up counts as four full levels less 2, so 113.
float Standing::MaxFlyDistance(float stripLength) const {
    const float perLevel = stripLength * 0.75f / 3;
    const bool isTop = index == 4 && percent >= 0.5f;
    const float levels = static_cast<float>(index - 1) + (isTop ? 1 : percent);
    return kMinFlyDistance + perLevel * levels - (isTop ? 2 : 0);
}

// Index 3 at 0.5 gives 1.5 / 3 * 100 = 50.
float Standing::BaloonRatio() const { return (percent + static_cast<float>(index - 2)) / 3 * 100; }

// Index 3 at 0.5 gives 0.625; index 1 at 0.2 would give 0.05 and is raised to 0.1.
float Standing::RuloRatio() const { return std::max(0.1f, (percent + static_cast<float>(index - 1)) / 4); }

// With a multiplier of 3, 47 gold rounds up to 5 tens and pays 15; no gold still pays 3.
float LevelReward(int multiplier, float levelGold) {
    return static_cast<float>(multiplier) * std::max(1.f, std::ceil(levelGold / 10));
}

}  // namespace game
