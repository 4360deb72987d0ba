/*
 * Checks how gains reach the player: gold handed over by a direct call, and the value of an effect
 * door, which arrives after its scene. The door test records times in event callbacks and compares
 * the gaps between them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/GameFixture.h"
#include "game/doors/DoorBase.h"
#include "game/level/Level.h"
#include "game/player/CollectItem.h"
#include "game/presentation/CameraController.h"

namespace game {
namespace {

class PlayerHubTest : public test::GameFixture {};

TEST_F(PlayerHubTest, GoldCountsInWholePiecesTowardZero) {
    StartLevel("LINES");
    CollectItem& gold =
        *engine::Ref(app.Spawn(R"({ "include": "pickups/Gold" })", &Levels().activeLevel->node()).Get<CollectItem>());
    for (const auto& [value, paid] : {std::pair(2.9f, 2.f), {-1.5f, -1.f}, {0.5f, 0.f}}) {
        SCOPED_TRACE(value);
        gold.value = value;
        const float before = Player().GoldCount(), levelBefore = Player().currentLevelGold;
        Player().GetTiktokGold(gold, engine::Vec3(0), 3);
        // Both totals keep running through the loop, so each round compares differences: 2.9 adds
        // 2, and -1.5 takes 1 away.
        EXPECT_EQ(Player().GoldCount() - before, paid);
        EXPECT_EQ(Player().currentLevelGold - levelBefore, paid);
    }
}

TEST_F(PlayerHubTest, ATimedEffectSceneEndsOnTimeAndItsValueLandsHalfASecondLater) {
    Boot();
    Player().doorWaitingTimeCustomize = true;
    Player().effectDoorWaitingTime = 2;
    StartLevel("LINES,E2");
    double arrived = -1, exited = -1, landed = -1;
    // The scene's 2 seconds count from the end of the camera blend, not from the moment the door
    // is entered.
    Gameplay().cameraController->OnBlendFinished.Subscribe(&Player(), [&] { arrived = engine::Time().now; });
    Player().OnExitDoor.Subscribe(&Player(), [&](DoorBase&) { exited = engine::Time().now; });
    Player().OnLiveCollected.Subscribe(&Player(), [&](float) {
        // Live collected before the door is ignored, and later gains do not overwrite the first
        // one after the exit.
        if (exited >= 0 && landed < 0) landed = engine::Time().now;
    });
    ASSERT_TRUE(app.AdvanceUntil([&] { return landed >= 0; }, 60));
    EXPECT_NEAR(exited - arrived, 2, 0.05);
    EXPECT_NEAR(landed - exited, 0.5, 0.05);
}

}  // namespace
}  // namespace game
