/*
 * Checks which camera the rig puts on top, by priority, and when it reports that a blend has
 * finished. Most tests run a level up to a door or call the rig's section methods directly, then
 * read the priorities and the positions of the dollies. Two clocks are involved: the wait before a
 * door's action runs on real time, while the dolly moves on game time.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/GameFixture.h"
#include "game/doors/DoorBase.h"
#include "game/presentation/CameraController.h"

namespace game {
namespace {

class CameraRigTest : public test::GameFixture {
protected:
    CameraController& Rig() const { return *Gameplay().cameraController; }
    engine::Dolly& DoorDolly(const engine::Ref<engine::VirtualCamera>& camera) const {
        return *camera->node().Get<engine::Dolly>();
    }

    /// Runs up to the first door that stops the run; the seconds of real time from there to the door's action.
    float SecondsToDoorAction(const std::string& stageIDs) {
        StartLevel(stageIDs);
        Player().OnEnterDoor.Subscribe(&Player(), [this](DoorBase& door) {
            entered = &door;
            // Real time, because the wait being measured does not follow the scale of the game
            // clock.
            enteredAt = engine::Time().realNow;
        });
        double arrivedAt = -1;
        Rig().OnBlendFinished.Subscribe(&Rig(), [&] { arrivedAt = engine::Time().realNow; });
        // A fatal assertion cannot be used in a function that returns a value. On a timeout the
        // result is negative, so the caller's check fails as well.
        EXPECT_TRUE(app.AdvanceUntil([&] { return arrivedAt >= 0; }, 60));
        return static_cast<float>(arrivedAt - enteredAt);
    }

    DoorBase* entered = nullptr;
    double enteredAt = 0;
};

TEST_F(CameraRigTest, AnEffectDoorRidesTheDollyAndComesBackWithTheMainCameraAbove) {
    EXPECT_NEAR(SecondsToDoorAction("LINES,E2"), 0.7f, 0.02f);
    EXPECT_EQ(Rig().mainCamera->priority, 0);
    EXPECT_EQ(Rig().effectCameras->priority, 9);
    // The door's action begins while the dolly is still on the last part of its path; it reaches
    // the end within the next 0.2 seconds.
    EXPECT_GT(DoorDolly(Rig().effectCameras).pathPosition, 0.8f);
    app.Advance(0.2f);
    EXPECT_FLOAT_EQ(DoorDolly(Rig().effectCameras).pathPosition, 1);

    bool exited = false;
    Player().OnExitDoor.Subscribe(&Player(), [&](DoorBase&) { exited = true; });
    ASSERT_TRUE(app.AdvanceUntil([&] { return exited; }, 20));
    EXPECT_EQ(Rig().effectCameras->priority, 0);
    // Above both the 9 of a section camera and the 10 of a level start, so the main camera wins
    // the return.
    EXPECT_EQ(Rig().mainCamera->priority, 11);
    app.Advance(1);
    // The dolly is back at its start, ready for the next effect door.
    EXPECT_FLOAT_EQ(DoorDolly(Rig().effectCameras).pathPosition, 0);
}

TEST_F(CameraRigTest, AMiniGameDoorCutsToItsOwnCameraAndStillWaitsForTheAction) {
    EXPECT_NEAR(SecondsToDoorAction("LINES,MILK"), 0.7f, 0.02f);
    ASSERT_EQ(entered->GetDoorType(), DoorBase::DoorType::MiniGame);
    EXPECT_EQ(Rig().mainCamera->priority, 0);
    // Neither dolly moves for a mini game, yet the action still waits the same 0.7 seconds.
    EXPECT_FLOAT_EQ(DoorDolly(Rig().effectCameras).pathPosition, 0);
    EXPECT_FLOAT_EQ(DoorDolly(Rig().challengeDoorCamera).pathPosition, 0);
}

TEST_F(CameraRigTest, TheWaitForADoorActionRunsOnWhileTheGameClockStandsStill) {
    StartLevel("LINES,E2");
    bool arrived = false;
    Rig().OnBlendFinished.Subscribe(&Rig(), [&] { arrived = true; });
    // Hides the fixture's door pointer of the same name; here it matters just that a door was
    // reached.
    bool entered = false;
    Player().OnEnterDoor.Subscribe(&Player(), [&](DoorBase&) { entered = true; });
    ASSERT_TRUE(app.AdvanceUntil([&] { return entered; }, 60));
    engine::Time().scale = 0;
    // Longer than the 0.7 seconds of real time that the wait takes.
    app.Advance(0.8f);
    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(DoorDolly(Rig().effectCameras).pathPosition, 0);  // the dolly moves on game time
    engine::Time().scale = 1;
}

TEST_F(CameraRigTest, ALevelStartPutsAnyCameraBackBelowTheMainOne) {
    StartLevel("LINES");
    Rig().OnFinishEntered();
    EXPECT_EQ(Rig().finishCamera->priority, 9);
    Rig().StartEndDanceCamera();
    // Raising one section camera drops the one before it to 0, so the two never compete at 9.
    EXPECT_EQ(Rig().finishCamera->priority, 0);
    EXPECT_EQ(Rig().endDanceCamera->priority, 9);

    BuildLevel("LINES");
    EXPECT_EQ(Rig().endDanceCamera->priority, 0);
    EXPECT_EQ(Rig().mainCamera->priority, 10);
}

TEST_F(CameraRigTest, LeavingTheSkateSectionGivesTheMainCameraItsSwitchedToPriority) {
    StartLevel("LINES");
    Rig().OnSkateEntered();
    EXPECT_EQ(Rig().skateCameras->priority, 9);
    EXPECT_EQ(Rig().mainCamera->priority, 0);
    Rig().OnSkateExit();
    EXPECT_EQ(Rig().skateCameras->priority, 0);
    // The main camera's priority depends on the way back to it: 9 after the skate section, 10 at a
    // level start and 11 after an effect door.
    EXPECT_EQ(Rig().mainCamera->priority, 9);
}

}  // namespace
}  // namespace game
