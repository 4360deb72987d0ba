/*
 * Looks up the scene's main objects once, when built, and reads the game's state afresh on each
 * call. The scene must be loaded by then.
 */
#include "playtest/GameView.h"

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/minigames/BarControl.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/ui/panels/UIManager.h"

namespace playtest {

// The first three are each reached through the one before, so their order in the struct matters.
GameView::GameView()
    : gameplay(game::GameManager::Instance->gameplayController),
      player(gameplay->playerManager),
      mover(player->playerInputController),
      ui(engine::CurrentScene().Find<game::UIManager>()),
      bars(engine::CurrentScene().FindAll<game::BarControl>(engine::Search::All)) {}

game::GameState GameView::State() const { return game::GameManager::Instance->CurrentGameState; }

const game::BarControl* GameView::ActiveBar() const {
    for (const auto& bar : bars) {
        if (bar && bar->IsBarActive()) return bar.Get();
    }
    return nullptr;
}

}  // namespace playtest
