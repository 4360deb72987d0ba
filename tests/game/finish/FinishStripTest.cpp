/*
 * These tests check what a place along the finish is worth, how long the run-up is, and how golds
 * are laid and recorded. Each test boots the game first, since the helpers read the finish that
 * the booted game holds. Places are measured along the strip's forward direction from the node
 * that holds its bands, and a throwaway node put at each place is handed to the finish for its
 * multiplier. The first test lays bands of its own, and the others mostly measure the shipped
 * finish.
 */
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/GameFixture.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishPart.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/YatchPointer.h"
#include "game/flow/Standing.h"
#include "game/player/CollectItem.h"

namespace game {
namespace {

class FinishStripTest : public test::GameFixture {
protected:
    void SetUp() override { Boot(); }

    FinishManager& Finish() const { return *Gameplay().finishManager; }

    /// What a player standing here is paid for each ten gold.
    int MultiplierAt(engine::Vec3 position) {
        // The finish takes a node and not a position, so a probe is made for the one question. It
        // is destroyed at once because the tests ask at hundreds of places.
        engine::Node& probe = engine::Node::Create("probe");
        probe.SetPosition(position);
        const int multiplier = Finish().GetMultiplier(probe);
        probe.DestroyNow();
        return multiplier;
    }

    /// A place this far along the landing strip, from its start.
    engine::Vec3 OnTheStrip(float distance) const {
        const engine::Node& strip = *Finish().partsParent;
        return strip.Position() + strip.Forward() * distance;
    }
};

TEST_F(FinishStripTest, ABandAnswersForItsLengthAndForOneLengthBeforeIt) {
    // A finish of the test's own, so that laying three known bands leaves the booted game's finish
    // as it is.
    engine::Node& finish = app.Spawn(R"({ "include": "finish/Finish", "position": [500, 0, 0] })");
    FinishManager& manager = *engine::Ref(finish.Get<FinishManager>());
    manager.InitFinish(
        {{.length = 10, .multiplier = 2}, {.length = 10, .multiplier = 3}, {.length = 10, .multiplier = 5}});
    const engine::Node& strip = *manager.partsParent;
    const auto at = [&](float distance) {
        engine::Node& probe = engine::Node::Create("probe");
        // The probe hangs 3 above the strip, as a player in flight would, and must get the same
        // answer as one on it.
        probe.SetPosition(strip.Position() + strip.Forward() * distance + engine::Vec3(0, 3, 0));
        const int multiplier = manager.GetMultiplier(probe);
        probe.DestroyNow();
        return multiplier;
    };

    EXPECT_EQ(at(5), 2);
    EXPECT_EQ(at(15), 3);
    EXPECT_EQ(at(-8), 2);     // before the strip
    EXPECT_EQ(at(25), 100);   // in the hidden last band, whose curve is the template's and too short to reach here
    EXPECT_EQ(at(300), 100);  // far beyond
    // The bands are 10 + 10 + 10 long, so the end piece stands at 30. All three parts exist, but
    // the last is inactive, which is why only two renderers are given back.
    EXPECT_EQ(manager.ruloFinal->LocalPosition().z, 30);
    ASSERT_EQ(manager.currentParts.size(), 3u);
    EXPECT_FALSE(manager.currentParts[2]->node().IsActive());
    EXPECT_EQ(manager.GetFinishPartRenderers().size(), 2u);
}

TEST_F(FinishStripTest, TheShippedFinishHasTheShapeThatTheCharacterLevelsNeed) {
    const FinishRamp& ramp = Find<FinishRamp>();
    // The run-up has to be longer than the 25 that a full level 1 moves and shorter than the 30 of
    // a level 2. A change to either curve that leaves this range changes who takes off.
    const float runUp = ramp.rampSpline->Length() + ramp.topSpline->Length();
    EXPECT_GT(runUp, (Standing{1, 1}.RampMoveDistance())) << "a level 1 must stop on the ramp";
    EXPECT_LT(runUp, (Standing{2, 0}.RampMoveDistance())) << "a level 2 must take off";

    const float road = Finish().node().Position().y;
    const float top = ramp.topSpline->Evaluate(1).position.y;
    // The two heights together put the strip 10 below the road: 21.2 - 11.2.
    EXPECT_NEAR(top - road, 11.2f, 0.01f);
    EXPECT_NEAR(top - Finish().partsParent->Position().y, 21.2f, 0.01f);

    float strip = 0;
    for (const FinishPartData& band : Gameplay().finishDistances) strip += band.length;
    EXPECT_NEAR(strip, 105, 1);
}

TEST_F(FinishStripTest, TheRampPaysTheLeastNobodyIsPaidNothingAndOnlyTheYachtPaysAHundred) {
    int lowest = 100;
    for (const FinishPartData& band : Gameplay().finishDistances) {
        // Bands that pay nothing are left out, or the lowest would be 0 and the ramp would be
        // expected to pay nothing.
        if (band.multiplier > 0) lowest = std::min(lowest, band.multiplier);
    }
    const FinishRamp& ramp = Find<FinishRamp>();
    for (const engine::Spline* curve : {ramp.rampSpline.Get(), ramp.topSpline.Get()}) {
        for (double percent = 0; percent <= 1; percent += 0.05) {
            EXPECT_EQ(MultiplierAt(curve->Evaluate(percent).position), lowest) << "on the ramp at " << percent;
        }
    }

    // Anywhere a flight can come down before the yacht takes the player aboard
    const engine::Node& yacht = Find<YatchPointer>().node();
    // The projection on the strip's direction keeps only the distance along it, so the yacht's
    // height and sideways offset do not count.
    const float yachtDistance = glm::dot(yacht.Position() - OnTheStrip(0), Finish().partsParent->Forward());
    // The quarter-unit steps are there to catch a gap between two bands. They end a unit short of
    // the yacht, where the multiplier of 100 begins to be allowed.
    for (float distance = 0; distance < yachtDistance - 1; distance += 0.25f) {
        const int multiplier = MultiplierAt(OnTheStrip(distance));
        EXPECT_GT(multiplier, 0) << distance;
        EXPECT_LT(multiplier, 100) << distance;
    }
    EXPECT_EQ(MultiplierAt(Find<YatchPointer>().playerSpot->Position()), 100);
}

TEST_F(FinishStripTest, ARampGoldIsRecordedOnceAndComesBackForEachLevel) {
    const auto items = Finish().node().GetAllInChildren<CollectItem>();
    // Only a gold that is a direct child of the finish will do here; golds deeper in the hierarchy
    // are passed over.
    const auto onTheRamp =
        std::ranges::find_if(items, [&](const auto& item) { return item->node().Parent() == &Finish().node(); });
    ASSERT_NE(onTheRamp, items.end());
    CollectItem& gold = **onTheRamp;
    // The same gold is taken in three levels, and each retry must put it back. The record outlives
    // the retries, so without a check for duplicates it would hold three entries at the end.
    for (int level = 0; level < 3; ++level) {
        gold.OnCollect();
        EXPECT_TRUE(gold.IsTaken());
        Game().RetryGameplay(false);
        EXPECT_FALSE(gold.IsTaken());
    }
    EXPECT_EQ(std::ranges::count(Finish().collectedGolds, engine::Ref(gold)), 1);
    EXPECT_EQ(Finish().collectedGolds.size(), 1u);
}

TEST_F(FinishStripTest, GoldsStandAtHalfAUnitAndThenAtTheSpacing) {
    engine::Node& line = app.Spawn(R"({ "components": { "Spline": { "points": [[0, 0, 0], [0, 0, 3]] } } })");
    const std::vector<engine::Vec3> places = GoldPlaces(*line.Get<engine::Spline>(), 1);
    // On a line of length 3 with spacing 1 the golds stand at 0.5, 1.5 and 2.5; the next, at 3.5,
    // would be past the end.
    ASSERT_EQ(places.size(), 3u);
    for (std::size_t k = 0; k < places.size(); ++k) EXPECT_NEAR(places[k].z, 0.5f + static_cast<float>(k), 1e-3f);
}

}  // namespace
}  // namespace game
