#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/Modules.h"
#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/player/VisualController.h"
#include "support/TestApp.h"

namespace test {

/// The shipped game on a stepped clock. A test fails when it ends with an error line in the log.
class GameFixture : public ::testing::Test {
protected:
    /// `debug` is the command line's --debug; `setUp` runs at every start, after the game's types are registered.
    explicit GameFixture(bool debug = false, std::function<void()> setUp = {})
        : app{[setUp = std::move(setUp)] {
                  app::RegisterModules();
                  if (setUp) setUp();
              },
              debug} {}

    TestApp app;

    void TearDown() override;

    /// Loads the scene and goes on to the menu, as a player who has a nickname. Set preferences before this.
    void Boot();
    /// Quits, and boots again on the same data folder.
    void Reboot();
    /// Boots if need be, and stands at the menu before a level of these stages ("LINES,N1").
    void BuildLevel(const std::string& stageIDs);
    /// Builds the level and sets off.
    void StartLevel(const std::string& stageIDs);
    /// Drags the runner to this distance right of the middle of the road. Takes three frames.
    void Steer(float offset);
    /// Runs until the runner has come this far along world z. A level's own stages begin at 30.
    bool RunTo(float z, float fps = 60);
    bool AwaitState(game::GameState state, float limitSeconds = 90, float fps = 60);

    game::GameManager& Game() const { return *game::GameManager::Instance; }
    game::GameplayController& Gameplay() const { return *Game().gameplayController; }
    game::LevelManager& Levels() const { return *Gameplay().levelManager; }
    game::PlayerManager& Player() const { return *Gameplay().playerManager; }
    game::PlayerController& Controller() const { return *Player().playerInputController; }
    game::VisualController& Visuals() const { return *Player().visualController; }
    game::GameState State() const { return Game().CurrentGameState; }

    /// The first in the scene, active or not.
    template <class T>
    T& Find() const {
        return *engine::Ref<T>(engine::CurrentScene().Find<T>(engine::Search::All));
    }
};

}  // namespace test
