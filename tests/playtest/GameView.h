#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/flow/GameState.h"

namespace game {
class BarControl;
class GameplayController;
class PlayerController;
class PlayerManager;
class UIManager;
}  // namespace game

namespace playtest {

/// The parts of the loaded scene that the playtest reads.
struct GameView {
    engine::Ref<game::GameplayController> gameplay;
    engine::Ref<game::PlayerManager> player;
    engine::Ref<game::PlayerController> mover;
    engine::Ref<game::UIManager> ui;
    std::vector<engine::Ref<game::BarControl>> bars;

    GameView();

    game::GameState State() const;
    /// The timing bar that waits for a tap, if any.
    const game::BarControl* ActiveBar() const;
};

}  // namespace playtest
