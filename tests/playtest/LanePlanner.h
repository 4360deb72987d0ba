#pragma once

#include <array>

namespace playtest {

/// Finds the most rewarding way across the next stretch of road. Places are given as the distance ahead of the player
/// and the offset to the right of the centre line.
class LanePlanner {
public:
    static constexpr int kRows = 16;  // one a unit, from the player on

    explicit LanePlanner(float halfWidth) : _halfWidth(halfWidth) {}

    /// Every row from `from` to `to` is worth this much to a runner within `reach` of `offset`.
    void Mark(float from, float to, float offset, float reach, float worth);
    /// The offset to make for now.
    float NextOffset(float currentOffset) const;

private:
    static constexpr int kLanes = 25;

    float LaneWidth() const { return 2 * _halfWidth / (kLanes - 1); }
    float OffsetOf(int lane) const { return static_cast<float>(lane) * LaneWidth() - _halfWidth; }

    float _halfWidth;
    std::array<std::array<float, kLanes>, kRows> _worth{};
};

}  // namespace playtest
