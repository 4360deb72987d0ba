/*
 * Hands colliders straight to the player's collision detector and checks which events and haptics
 * follow. SetUp starts a run and replaces the device's vibrate callback with one that records into
 * felt; Touch empties that record before each contact. Event handlers are subscribed under a
 * spawned listener node and removed after each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "game/GameFixture.h"
#include "game/doors/NormalDoor.h"
#include "game/finish/FinishPart.h"
#include "game/level/Level.h"
#include "game/player/CollectItem.h"
#include "game/player/PlayerCollisionDetector.h"

namespace game {
namespace {

/// Touches things with the runner's trigger, and hears the haptics that answer.
class ContactDispatchTest : public test::GameFixture {
protected:
    void SetUp() override {
        StartLevel("LINES");
        ASSERT_TRUE(RunTo(32));
        listener = &app.Spawn("{}");  // after the level's start, which replaces what was spawned before
        engine::Device().hapticsEnabled = true;
        engine::Device().vibrate = [this](engine::Haptic haptic) { felt.push_back(haptic); };
    }

    void TearDown() override {
        // The recording callback holds a pointer to this fixture, so it is replaced before the
        // fixture goes.
        engine::Device().vibrate = [](engine::Haptic) {};
        GameFixture::TearDown();
    }

    void Touch(engine::Node& other) {
        felt.clear();
        // A node without a collider is given one, so bare spawned nodes can be touched too.
        Player().playerCollisionDetector->OnContact(other.GetOrAdd<engine::Collider>());
    }

    engine::Node& Level() const { return Levels().activeLevel->node(); }

    std::vector<engine::Haptic> felt;
    engine::Node* listener = nullptr;
};

TEST_F(ContactDispatchTest, ADoorIsFeltByTheSignOfItsValue) {
    using enum engine::Haptic;
    // Zero feels like a gain: only a value below it gives the warning.
    for (const auto& [value, haptic] :
         {std::pair(0.f, MediumImpact), std::pair(5.f, MediumImpact), std::pair(-5.f, Warning)}) {
        SCOPED_TRACE(value);
        engine::Node& gate = app.Spawn(R"({ "children": [{ "name": "Door" }] })", &Level());
        NormalDoor& door = gate.Children().front()->Add<NormalDoor>();
        door.value = value;
        int entered = 0;
        // Adds one only if the event carries this very door, so a wrong door or a second report
        // fails the count.
        Player().playerCollisionDetector->OnEnterDoor.Subscribe(listener,
                                                                [&](DoorBase& found) { entered += &found == &door; });
        Touch(door.node());
        // The handler refers to variables of this pass of the loop and must not outlive them.
        Player().playerCollisionDetector->OnEnterDoor.Unsubscribe(listener);
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(felt, std::vector{haptic});
    }
}

TEST_F(ContactDispatchTest, GoldFromABallSendsNoCoinsToTheCounterAndRoadGoldSendsThree) {
    for (const auto& [isUseForSourceBag, particles] : {std::pair(false, 3), std::pair(true, 0)}) {
        CollectItem& gold =
            CreateGold(engine::Template::Named("pickups/Gold"), engine::Vec3(0), engine::kForward, Level());
        gold.isUseForSourceBag = isUseForSourceBag;
        std::vector<int> counts;
        Player().playerCollisionDetector->OnGetGold.Subscribe(
            listener, [&](CollectItem&, engine::Vec3, int count) { counts.push_back(count); });
        Touch(gold.node());
        Player().playerCollisionDetector->OnGetGold.Unsubscribe(listener);
        // Comparing the whole list also checks that the event came exactly once; gold from a ball
        // still reports, with a count of 0.
        EXPECT_EQ(counts, std::vector{particles});
        EXPECT_EQ(felt, std::vector{engine::Haptic::LightImpact});
        EXPECT_TRUE(gold.IsTaken());
    }
}

TEST_F(ContactDispatchTest, AfterALossNothingIsReportedOrFelt) {
    // This switch makes the detector ignore contacts, so the door stays active and no haptic is
    // recorded.
    Player().playerCollisionDetector->ColliderEnabled = false;
    NormalDoor& door = app.Spawn(R"({ "name": "Door" })", &Level()).Add<NormalDoor>();
    Touch(door.node());
    EXPECT_TRUE(door.node().IsActiveInHierarchy());
    EXPECT_TRUE(felt.empty());
}

}  // namespace
}  // namespace game
