/*
 * These tests check when a door gives the run back, by counting the continue event against the
 * doors entered and left. A normal door must cause none, an effect door one by the time it is
 * left, and a mini game one when its result is in. The watching begins once the scene has started,
 * so nothing from before that is counted.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/doors/DoorBase.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/presentation/CameraController.h"
#include "game/scenes/SceneFixture.h"

namespace game {
namespace {

class DoorHandOffTest : public test::SceneFixture {
protected:
    /// Counts the run's hand-backs to the screens, and notes the doors that were entered.
    void Watch() {
        Game().OnContinueGameplay.Subscribe(&Player(), [this] { ++continued; });
        Player().playerCollisionDetector->OnEnterDoor.Subscribe(&Player(),
                                                                [this](DoorBase& door) { doors.push_back(&door); });
    }

    int continued = 0;
    std::vector<DoorBase*> doors;
};

TEST_F(DoorHandOffTest, ANormalDoorLeavesTheCameraAloneAndAnEffectDoorHandsTheRunBackOnLeaving) {
    StartScene("LINES,N2,E2");
    Watch();
    const engine::VirtualCamera& main = *Gameplay().cameraController->mainCamera;
    const auto isNormal = [](const DoorBase* door) { return door->GetDoorType() == DoorBase::DoorType::Normal; };
    ASSERT_TRUE(app.AdvanceUntil([&] { return std::ranges::any_of(doors, isNormal); }, 60));
    app.Advance(1);
    EXPECT_EQ(main.priority, 10);
    EXPECT_EQ(continued, 0);

    bool exited = false;
    // Subscribed a second after the normal door was entered, so that the exit waited for is the
    // effect door's.
    Player().OnExitDoor.Subscribe(&Player(), [&](DoorBase&) { exited = true; });
    ASSERT_TRUE(app.AdvanceUntil([&] { return exited; }, 60));
    EXPECT_EQ(continued, 1);
}

TEST_F(DoorHandOffTest, AMiniGameHandsTheRunBackOnlyWhenItIsOver) {
    StartScene("SLAP");
    Watch();
    bool exited = false;
    Player().OnExitDoor.Subscribe(&Player(), [&](DoorBase&) { exited = true; });
    PlayBar(true);
    // The tap has been made but the game has no result yet, so the run must still be held.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(AwaitResults(1));
    EXPECT_EQ(continued, 1);
    // The hand-back of a mini game comes without the exit event, so code that waits for that event
    // alone would miss it.
    EXPECT_FALSE(exited);
}

}  // namespace
}  // namespace game
