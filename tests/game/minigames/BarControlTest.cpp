/*
 * Sets the bar's arm to a given angle, taps the screen and checks whether the stop is reported as
 * a hit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Device.h"
#include "game/GameFixture.h"
#include "game/minigames/BarControl.h"

namespace game {
namespace {

class BarControlTest : public test::GameFixture {};

TEST_F(BarControlTest, ATapCountsAsAHitUpToEightDegreesFromUpright) {
    BuildLevel("LINES");
    BarControl& bar = Find<BarControl>();
    std::optional<bool> hit;
    bar.BarStopped.Subscribe(&Player(), [&](bool isHit) { hit = isHit; });

    // The limit belongs to the hit: 8 degrees on either side counts, 8.1 does not.
    for (const auto& [degrees, expected] : {std::pair(0.f, true), std::pair(-8.f, true), std::pair(8.f, true),
                                            std::pair(8.1f, false), std::pair(-30.f, false)}) {
        SCOPED_TRACE(degrees);
        // Clears the last answer, so that a tap that reports nothing fails below.
        hit.reset();
        bar.StartBarSelection();
        app.Frames(3);
        // The arm is set right before the tap, after the frames in which the bar runs.
        bar.barArm->SetRotation(engine::AngleAxis(degrees, engine::kForward));
        app.Tap(engine::Screen().size / 2.f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(*hit, expected);
        EXPECT_FALSE(bar.IsBarActive());
    }
}

}  // namespace
}  // namespace game
