#pragma once

#include <vector>

#include "game/minigames/MiniGameControlBase.h"

namespace game {

/// Starts the game of a mini-game door, and passes its result on.
class MiniGameController : public engine::Component {
public:
    engine::Event<bool> MiniGameCompleted;  // true for a win

    void OnCreate() override;

    /// A game that has no control here counts as won at once, so that the run goes on.
    void StartMiniGame(DoorBase& enteredDoor);
    void ResetControl();

private:
    void OnControlCompleted(bool isSuccess);

    std::vector<engine::Ref<MiniGameControlBase>> miniGames;
    engine::Ref<MiniGameControlBase> activeControl;
};

}  // namespace game
