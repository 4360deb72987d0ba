#pragma once

#include <vector>

#include "engine/animation/BipedIk.h"
#include "engine/physics/Ragdoll.h"
#include "engine/platform/Device.h"
#include "game/GameFixture.h"
#include "game/minigames/BarControl.h"
#include "game/minigames/MilkMiniGameControl.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/SlapMiniGame.h"
#include "game/sections/MultipleWayController.h"
#include "game/sections/SkateController.h"
#include "game/sections/StairController.h"

namespace test {

/// The shipped game, with a hand for the timing bar and a record of the mini-games' results.
class SceneFixture : public GameFixture {
protected:
    std::vector<bool> results;  // of the mini-games, in the order played

    void StartScene(const std::string& stageIDs) {
        StartLevel(stageIDs);
        Player().miniGameController->MiniGameCompleted.Subscribe(&Player(),
                                                                 [this](bool won) { results.push_back(won); });
    }

    /// Waits for the bar, and taps when its arm stands upright (a hit) or far from it (a miss).
    /// The tap is read in the next frame, before the arm moves again.
    void PlayBar(bool hit, float fps = 60) {
        ASSERT_TRUE(app.AdvanceUntil([&] { return ActiveBar() != nullptr; }, 20, fps));
        const game::BarControl& bar = *ActiveBar();
        ASSERT_TRUE(app.AdvanceUntil([&] { return hit ? bar.ArmAngle() < 4 : bar.ArmAngle() > 25; }, 5, fps));
        app.Tap(engine::Screen().size / 2.f);
        app.Frames(2);
    }

    const game::BarControl* ActiveBar() const {
        for (const auto& bar : engine::CurrentScene().FindAll<game::BarControl>(engine::Search::All)) {
            if (bar && bar->IsBarActive()) return bar.Get();
        }
        return nullptr;
    }

    bool AwaitResults(std::size_t count, float fps = 60) {
        return app.AdvanceUntil([&] { return results.size() >= count; }, 30, fps);
    }

    /// Fails the run where it stands, and builds the same level again, as the retry button does.
    void FailAndRetry(const std::string& stageIDs) {
        Player().PlayerFailed();
        app.Advance(0.5f);
        BuildLevel(stageIDs);
    }

    game::MilkMiniGameControl& Climb() const { return *Player().node().GetInChildren<game::MilkMiniGameControl>(); }
    engine::BipedIk& PlayerIk() const { return *Climb().ikController; }
    engine::Ragdoll& PlayerRagdoll() const { return *Climb().ragdollManager; }

    /// What a start promises: the player walks its own road, at full speed and width, upright and unbent.
    void ExpectAsAtStart(float startWidth) {
        const game::PlayerController& runner = Controller();
        EXPECT_EQ(runner.controlType, game::PlayerController::ActiveControlType::spline);
        EXPECT_FLOAT_EQ(runner.maxX - runner.minX, startWidth);
        EXPECT_EQ(runner.speedMultiplier, 1);
        EXPECT_FALSE(PlayerRagdoll().IsDown());
        const engine::BipedIk& ik = PlayerIk();
        for (const auto* goal : {&ik.leftFoot, &ik.rightFoot, &ik.spine}) EXPECT_FALSE(goal->IsActive());
        EXPECT_EQ(ActiveBar(), nullptr);
        EXPECT_FALSE(Player().multipleWayController->IsFollowing());
        EXPECT_FALSE(Player().skateController->IsRiding());
        EXPECT_EQ(Player().stairController->currentState, game::StairController::StairState::completed);
    }
};

}  // namespace test
