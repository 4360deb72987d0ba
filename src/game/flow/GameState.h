/*
 * Gives the phases of the game as one scoped type, with a finish state each for winning and
 * losing.
 */
#pragma once

namespace game {

enum class GameState { None, Loading, Menu, Gameplay, FinishSuccess, FinishFail, Home };

}  // namespace game
