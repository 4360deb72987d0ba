/*
 * Flies the runner from the finish ramp and checks how far and how long it glides, how it is
 * steered, when its balloons go, and how the yacht ends the flight. Fly plays a whole level to a
 * given standing and measures one flight, so that flights with different standings or input can be
 * compared. The other tests play up to the moment they need or call the controller directly.
 * IsOnAir marks the start and the end of a flight.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "game/GameFixture.h"
#include "game/finish/FinishController.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/YatchPointer.h"
#include "game/flow/Standing.h"

namespace game {
namespace {

class FinishFlightTest : public test::GameFixture {
protected:
    struct Flight {
        float length = 0;    // along the finish, from the take-off
        float sideways = 0;  // the runner's lateral motion at the landing
        float seconds = 0;
    };

    FinishController& Finish() const { return *Player().finishWayController; }

    /// Plays a level to this standing, and flies from the ramp, holding the screen all the way or not.
    Flight Fly(Standing standing, bool hold, float steer = 0) {
        StartLevel("LINES");
        EXPECT_TRUE(RunTo(32));
        for (int level = 0; level < standing.index; ++level) Visuals().GotItem(200);
        // This must follow the loop above, since the thresholds depend on the level reached. With
        // a lower threshold of 100, a difference of 50 and 0.3 percent, the count becomes 115.
        Visuals()._currentLiveCount =
            Visuals().GetThreshold(false) + Visuals().GetCurrentThresholdDifference() * standing.percent;
        EXPECT_TRUE(app.AdvanceUntil([&] { return Finish().IsOnAir(); }, 60));
        const engine::Vec3 takeOff = Player().node().Position();
        const engine::Vec2 middle = engine::Screen().size / 2.f;
        // The press comes first, as the move that steers is a drag from the middle; a test that
        // steers therefore also holds.
        if (hold) app.Press(middle);
        if (steer != 0) app.MoveTo(middle + engine::Vec2(steer, 0));
        Flight flight;
        while (Finish().IsOnAir() && flight.seconds < 30) {
            app.Frames();
            flight.seconds += 1.f / 60;
        }
        if (hold) app.Release();
        // The forward direction is flattened, so neither the drop nor a sideways drift adds to the
        // length.
        flight.length = glm::dot(Player().node().Position() - takeOff, engine::Flat(Player().node().Forward()));
        flight.sideways = Controller().currentMotion;
        // Retrying lets a test fly again in the same app, so the figures are read before it.
        Game().RetryGameplay(false);
        return flight;
    }
};

TEST_F(FinishFlightTest, HoldingStretchesTheFlightAsFarAsTheCharacterLevelAllows) {
    const Standing low{2, 0.1f}, high{4, 0.3f};
    const Flight lowFree = Fly(low, false), lowHeld = Fly(low, true), highFree = Fly(high, false),
                 highHeld = Fly(high, true);
    EXPECT_GT(lowHeld.length, lowFree.length + 5);
    EXPECT_GT(highHeld.length, lowHeld.length + 5);
    EXPECT_NEAR(highFree.length, lowFree.length, 5);  // without holding, every level comes down about as soon
    // The shortest flight lasts the least distance divided by the forward speed.
    EXPECT_NEAR(lowFree.seconds, Standing::kMinFlyDistance / Finish().fallFowardSpeed, 0.3f);
}

TEST_F(FinishFlightTest, TheFirstCharacterLevelStopsOnTheRampAndIsPaidTheLeast) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(72));  // past the pickups, before the finish gate
    // The pickups may have left the runner above or below level 1. This loop climbs by the amount
    // missing to the next level, and the one after it goes down with negative amounts.
    while (Visuals().GetCurrentGirlIndex() < 1)
        Visuals().GotItem(Visuals().GetThreshold(true) - Visuals()._currentLiveCount);
    while (Visuals().GetCurrentGirlIndex() > 1)
        Visuals().GotItem(Visuals().GetThreshold(false) - Visuals()._currentLiveCount);
    // At 0.9 the runner is close to the next level and still must not fly: the level decides, and
    // not the share of it.
    Visuals()._currentLiveCount = Visuals().GetThreshold(false) + Visuals().GetCurrentThresholdDifference() * 0.9f;
    bool flew = false;
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            // Gathers over every check, so a short flight before the success state isn't missed.
            flew |= Finish().IsOnAir();
            return State() == GameState::FinishSuccess;
        },
        90));
    EXPECT_FALSE(flew);
    EXPECT_EQ(Gameplay().finishManager->GetMultiplier(Player().node()), 1);
    // A tenth of the level's gold, rounded up and at least 1: 42 pays 5, and 0 pays 1.
    EXPECT_EQ(Gameplay().GetGoldCount(), std::max(1.f, std::ceil(Player().currentLevelGold / 10)));
}

TEST_F(FinishFlightTest, TheFlightCanBeSteered) {
    const float left = Fly({3, 0.5f}, true, -200).sideways, right = Fly({3, 0.5f}, true, 200).sideways;
    EXPECT_LT(left, -1);
    EXPECT_GT(right, 1);
}

TEST_F(FinishFlightTest, TheBalloonsSizeAndTheSinkFollowTheGlideFigures) {
    Boot();
    FinishController& finish = Finish();
    finish.fallFowardSpeed = 10;
    for (const auto& [ratio, size] : {std::pair(0.f, 10.f), std::pair(50.f, 55.f), std::pair(100.f, 100.f)}) {
        finish.SetPlayerMovePercent(35, 65, ratio);
        // The size runs from 10 to 100 as the ratio goes from 0 to 100, so 50 gives 10 + 0.9 * 50
        // = 55.
        EXPECT_FLOAT_EQ(finish.baloonShape->shapeWeight, size) << ratio;
        // A distance of 35 at speed 10 takes 3.5 seconds, in which the whole drop of 21.2 has to
        // be made, whatever the ratio.
        EXPECT_NEAR(finish.currentFallDownSpeed, 21.2f / 3.5f, 1e-4f);
    }
}

TEST_F(FinishFlightTest, EachSideBalloonPopsAtItsShareOfTheDrop) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    for (int level = 0; level < 2; ++level) Visuals().GotItem(200);  // enough to fly
    ASSERT_TRUE(app.AdvanceUntil([&] { return Finish().IsOnAir(); }, 60));
    const std::vector<engine::Ref<engine::Node>>& balloons = Finish().sideBaloons;
    ASSERT_EQ(balloons.size(), 4u);
    // The drop counts from the end of the ramp, because the runner may have sunk a little by the
    // first frame seen in the air.
    const float takeOff = Find<FinishRamp>().topSpline->Evaluate(1).position.y;

    // The drops of the frames before and at which each balloon was first seen gone
    std::vector<std::pair<float, float>> popped(balloons.size(), {-1, -1});
    float drop = 0;
    while (Finish().IsOnAir() && drop < 30) {
        app.Frames();
        // exchange stores the new drop and returns the last one, so the two values enclose the
        // moment at which a balloon went.
        const float before = std::exchange(drop, takeOff - Player().node().Position().y);
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            // A negative second value means not seen gone yet, so later frames don't overwrite the
            // first sighting.
            if (popped[i].second < 0 && !balloons[i]->IsActive()) popped[i] = {before, drop};
        }
    }
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        // The four shares are 4.8, 9.6, 14.4 and 19.2, so the last balloon goes 2 units above the
        // landing.
        const float share = 4.8f * static_cast<float>(i + 1);  // (21.2 - 2) / 4 each
        EXPECT_LT(popped[i].first, share) << i;
        // A balloon that never went keeps -1 and fails here, though it passes the check above.
        EXPECT_GE(popped[i].second + 1e-3f, share) << i;
    }
    EXPECT_NEAR(drop, 21.2f, 1e-3f);
    EXPECT_NEAR(Finish().baloonShape->shapeWeight, 0, 1e-3f);
}

TEST_F(FinishFlightTest, TheYachtCarriesThePlayerToItsSpotAndEndsTheFinishWithAHugJustBefore) {
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    for (int level = 0; level < 2; ++level) Visuals().GotItem(200);
    ASSERT_TRUE(app.AdvanceUntil([&] { return Finish().IsOnAir(); }, 60));
    app.Advance(0.5f);
    std::optional<bool> hug;
    Finish().FinishControlCompleted.Subscribe(&Player(), [&](bool isHugNeeded) { hug = isHugNeeded; });

    YatchPointer& yacht = Find<YatchPointer>();
    const engine::Vec3 spot = yacht.playerSpot->Position();
    const engine::Vec3 forward = Find<FinishRamp>().node().Forward();
    // The remaining way along the finish at the forward speed gives the time to expect: 30 units
    // at speed 10 take 3 seconds.
    const float seconds = std::abs(glm::dot(spot - Player().node().Position(), forward)) / Finish().fallFowardSpeed;
    Finish().SetYatchPointer(yacht);
    app.Advance(0.9f * seconds);
    EXPECT_FALSE(hug.has_value());
    // The event must come between 90 and 97 percent of that time, and the runner must be at the
    // spot by 107 percent.
    app.Advance(0.07f * seconds);
    ASSERT_TRUE(hug.has_value());
    EXPECT_TRUE(*hug);
    EXPECT_FALSE(Finish().IsOnAir());
    app.Advance(0.1f * seconds);
    EXPECT_LT(glm::distance(Player().node().Position(), spot), 0.01f);
}

}  // namespace
}  // namespace game
