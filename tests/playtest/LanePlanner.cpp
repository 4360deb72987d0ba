/*
 * Picks the lane to steer for by working backwards over a grid of rows and lanes. Marks add up the
 * worth of each cell, then the search carries the best reachable total from the farthest row back
 * to the runner.
 */
#include "playtest/LanePlanner.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr float kSidestepPerRow = 1;
constexpr float kSidestepCost = 0.02f;  // a unit; it grows with the row, so that a move is made early

}  // namespace

void LanePlanner::Mark(float from, float to, float offset, float reach, float worth) {
    const int last = std::min(static_cast<int>(std::lround(to)), kRows - 1);
    // Row 0 is the runner's own and takes no marks. A stretch from 2.4 to 3.6 covers rows 2 to 4.
    for (int row = std::max(static_cast<int>(std::lround(from)), 1); row <= last; ++row) {
        for (int lane = 0; lane < kLanes; ++lane) {
            if (std::abs(OffsetOf(lane) - offset) <= reach) _worth[row][lane] += worth;
        }
    }
}

float LanePlanner::NextOffset(float currentOffset) const {
    // With a half width of 3 a lane is 0.25 wide, so one row allows 4 lanes of sidestep.
    const int longestStep = static_cast<int>(kSidestepPerRow / LaneWidth());
    std::array<float, kLanes> ahead{};  // the best total from each lane of the next row on
    struct Step {
        int lane;
        float total;
    };
    const auto bestStep = [&](int row, int lane) {
        const float cost = kSidestepCost * LaneWidth() * (1 + static_cast<float>(row) / 4);
        Step best{lane, ahead[lane]};
        for (int to = std::max(lane - longestStep, 0); to <= std::min(lane + longestStep, kLanes - 1); ++to) {
            const float total = ahead[to] - cost * static_cast<float>(std::abs(to - lane));
            // Staying is the starting choice and a tie does not replace it, which keeps the runner
            // from swaying.
            if (total > best.total) best = {to, total};
        }
        return best;
    };
    for (int row = kRows - 1; row >= 1; --row) {
        std::array<float, kLanes> totals = _worth[row];
        for (int lane = 0; lane < kLanes; ++lane) totals[lane] += bestStep(row, lane).total;
        ahead = totals;
    }
    const int lane = static_cast<int>(std::lround((currentOffset + _halfWidth) / LaneWidth()));
    return OffsetOf(bestStep(0, std::clamp(lane, 0, kLanes - 1)).lane);
}

}  // namespace playtest
