/*
 * Drives pickups through a level in play, then on their own. In the first half a pickup is placed
 * in the path of a moving runner and time is advanced, so a change in gold, live count or
 * visibility shows whether it was taken; the level has to be under way before anything is
 * measured. In the second half the game is booted without starting a level, and pickups are
 * spawned and opened by direct calls to check the group, type and value they end up with.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"
#include "game/GameFixture.h"
#include "game/finish/FinishPart.h"
#include "game/level/Level.h"
#include "game/player/CollectItem.h"
#include "game/player/EnemyGroup.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/presentation/AudioManager.h"

namespace game {
namespace {

class PickupTest : public test::GameFixture {
protected:
    void SetUp() override {
        StartLevel("LINES");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with
        // gold still null.
        ASSERT_TRUE(RunTo(32));
        Steer(0);
        gold = &CreateGold(engine::Template::Named("pickups/Gold"), engine::Vec3(0), engine::kForward,
                           Levels().activeLevel->node());
    }

    /// Puts the gold in the runner's way, and runs through it: the gold that it paid.
    float RunThroughTheGold() {
        const engine::Node& runner = Player().node();
        // The same gold is moved, not spawned anew, so its taken state carries over from one call
        // to the next. The tests that call this several times rely on that.
        gold->node().SetPosition(runner.Position() + runner.Forward() * 3.f);
        const float before = Game().GetGoldCount();
        // Three units in 1.5 seconds needs about 2 units a second. A much slower runner would not
        // reach the gold, and the result would be 0 as if it had been taken before.
        app.Advance(1.5f);
        return Game().GetGoldCount() - before;
    }

    CollectItem* gold = nullptr;
};

TEST_F(PickupTest, ATakenPickupGivesNothingUntilItIsBroughtBack) {
    EXPECT_EQ(RunThroughTheGold(), 1);
    EXPECT_TRUE(gold->IsTaken());
    EXPECT_EQ(RunThroughTheGold(), 0);
    EXPECT_EQ(RunThroughTheGold(), 0);

    // Clears the taken state of the same object, so the four passes pay 1, 0, 0 and 1.
    gold->ReActiveItem();
    EXPECT_EQ(RunThroughTheGold(), 1);
}

TEST_F(PickupTest, ATakenPickupIsNotSeen) {
    RunThroughTheGold();
    EXPECT_FALSE(gold->openedItem->node().IsActiveInHierarchy());
    gold->ReActiveItem();
    EXPECT_TRUE(gold->openedItem->node().IsActiveInHierarchy());
}

TEST_F(PickupTest, AGoodPickupAnswersWithASoundAndParticles) {
    CollectItem& good =
        *engine::Ref(app.Spawn(R"({ "include": "pickups/Good" })", &Levels().activeLevel->node()).Get<CollectItem>());
    good.OpenProperGroup(CollectItemGroup::GroupType::HeartDevil, engine::kForward);
    const engine::Node& runner = Player().node();
    good.node().SetPosition(runner.Position() + runner.Forward() * 3.f);
    const float live = Visuals()._currentLiveCount;
    app.Advance(0.6f);

    EXPECT_GT(Visuals()._currentLiveCount, live);
    const AudioManager& audio = *AudioManager::Instance;
    const auto& clip = audio.audiosNew.at(AudioManager::AudioType::ItemCollectGood).audioClip;
    // Sounds alternate between two sources, so the clip may sit on either, depending on what
    // played before.
    EXPECT_TRUE(audio.audioSource->clip == clip || audio.audioSource2->clip == clip);
    ASSERT_TRUE(good.goodItemVanishParticle);
    EXPECT_TRUE(good.goodItemVanishParticle->IsPlaying());
}

TEST_F(PickupTest, ATakenPersonStaysButTheirNameGoesUntilTheyAreBroughtBack) {
    CollectItem& person =
        *engine::Ref(app.Spawn(R"({ "include": "pickups/Good" })", &Levels().activeLevel->node()).Get<CollectItem>());
    person.OpenProperGroup(CollectItemGroup::GroupType::Humanoid, engine::kForward);
    // Has to be looked up after the group is opened, because openedItem is the group that was
    // chosen.
    const EnemyGroup& people = *person.openedItem->node().Get<EnemyGroup>();
    const engine::Node& name = people.goodNameText->node();
    ASSERT_TRUE(name.IsActiveInHierarchy());

    const engine::Node& runner = Player().node();
    person.node().SetPosition(runner.Position() + runner.Forward() * 3.f);
    app.Advance(1.5f);
    ASSERT_TRUE(person.IsTaken());
    // Unlike gold, whose opened item is hidden once taken, a person stays active and just the name
    // is switched off.
    EXPECT_TRUE(person.openedItem->node().IsActiveInHierarchy());
    EXPECT_FALSE(name.IsActiveInHierarchy());

    person.ReActiveItem();
    EXPECT_TRUE(name.IsActiveInHierarchy());
}

TEST_F(PickupTest, AfterALossPickupsPassThrough) {
    Player().playerCollisionDetector->ColliderEnabled = false;
    EXPECT_EQ(RunThroughTheGold(), 0);
    // Tells gold that was run past from gold that was taken but paid nothing.
    EXPECT_FALSE(gold->IsTaken());
}

TEST_F(PickupTest, GoldPaysItsWholePart) {
    for (const auto& [worth, paid] : {std::pair(2.9f, 2.f), std::pair(-1.5f, -1.f), std::pair(0.5f, 0.f)}) {
        // The round before leaves the gold taken, and taken gold pays nothing, whatever its value.
        gold->ReActiveItem();
        gold->value = worth;
        EXPECT_EQ(RunThroughTheGold(), paid) << worth;
    }
    // The three payments add up to 2 - 1 + 0 = 1, so a negative worth lowers the running total
    // too.
    EXPECT_EQ(Player().GetActiveGoldCount(), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class PickupGroupTest : public test::GameFixture {
protected:
    void SetUp() override { Boot(); }

    // The overrides are pasted in right after the position property, so any that are given must
    // begin with a comma.
    CollectItem& Spawn(const char* name, const char* overrides = "") {
        return *engine::Ref(
            app.Spawn(fmt::format(R"({{ "include": "pickups/{}", "position": [100, 0, 0] {} }})", name, overrides))
                .Get<CollectItem>());
    }
};

TEST_F(PickupGroupTest, AGoodItemTakesTheGroupOfEachCharacterAndGoldKeepsItsOwn) {
    CollectItem& good = Spawn("Good");
    CollectItem& gold = Spawn("Gold");
    for (const auto group : {CollectItemGroup::GroupType::HeartDevil, CollectItemGroup::GroupType::JoystickGameboy,
                             CollectItemGroup::GroupType::LaughPuke}) {
        SCOPED_TRACE(engine::EnumName(group));
        good.OpenProperGroup(group, engine::kForward);
        gold.OpenProperGroup(group, engine::kForward);
        EXPECT_EQ(good.openedGroupType, group);
        EXPECT_EQ(good.itemType, CollectItem::ItemType::InItem);
        EXPECT_TRUE(good.openedItem->goodItem->IsActiveInHierarchy());
        EXPECT_FALSE(good.openedItem->badItem->IsActiveInHierarchy());
        EXPECT_EQ(gold.openedGroupType, CollectItemGroup::GroupType::Gold);
        EXPECT_EQ(gold.itemType, CollectItem::ItemType::Gold);
    }
    // One group is shown at a time
    int shown = 0;
    for (const auto& group : good.node().GetAllInChildren<CollectItemGroup>(engine::Search::All)) {
        // Three groups were opened in turn on the same item, so one left on from an earlier turn
        // would bring the count to 2 or more.
        shown += group->node().IsActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(PickupGroupTest, ABadItemIsWorthMinusItsBadValue) {
    // The value of 7 is set to show that it is replaced, not negated: the result comes from
    // badValue, so it is -4 and not -7.
    EXPECT_EQ(Spawn("Bad", R"(, "set": { "CollectItem.value": 7, "CollectItem.badValue": 4 })").value, -4);
}

}  // namespace
}  // namespace game
