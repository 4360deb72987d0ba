#pragma once

namespace game {

/// How far the player has grown, and what that is worth at the finish.
struct Standing {
    static constexpr float kMinFlyDistance = 35;

    int index = 0;      // the character level
    float percent = 0;  // 0..1 through its band

    float RampMoveDistance() const;
    float MaxFlyDistance(float stripLength) const;
    /// 0 at the foot of level 2, 100 at the very top.
    float BaloonRatio() const;
    /// 0.1 to 1, for level 1 and up.
    float RuloRatio() const;
};

/// What a level pays: the multiplier for each ten gold begun, and at least once.
float LevelReward(int multiplier, float levelGold);

}  // namespace game
