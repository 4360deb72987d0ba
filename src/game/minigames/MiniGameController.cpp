/*
 * Picks the control whose type matches the door's, starts it, and passes its result on as an event
 * and a vibration. The subscriptions are made once, at creation, for the controls found below this
 * node.
 */
#include "game/minigames/MiniGameController.h"

#include <algorithm>

#include "game/minigames/MiniGameDoorBase.h"
#include "game/presentation/VibrationManager.h"

namespace game {

void MiniGameController::OnCreate() {
    miniGames = node().GetAllInChildren<MiniGameControlBase>();
    for (const auto& game : miniGames) game->MiniGameCompleted.Subscribe(this, &MiniGameController::OnControlCompleted);
}

void MiniGameController::StartMiniGame(DoorBase& enteredDoor) {
    // The cast to a reference throws std::bad_cast for a door that is no mini-game door.
    const auto type = dynamic_cast<MiniGameDoorBase&>(enteredDoor).GetControlType();
    // A control destroyed since the player was built reads as null, and is passed over.
    const auto found =
        std::ranges::find_if(miniGames, [type](const auto& game) { return game && game->GetControlType() == type; });
    if (found == miniGames.end()) {
        OnControlCompleted(true);
        return;
    }
    // Set before the start, because a control can complete within StartGame, as the slap duel does
    // without a full opponent. It stays set after a result, so ResetControl also reaches a
    // finished game.
    activeControl = *found;
    activeControl->StartGame(enteredDoor);
}

void MiniGameController::ResetControl() {
    if (activeControl) activeControl->ResetControl();
    activeControl = nullptr;
}

void MiniGameController::OnControlCompleted(bool isSuccess) {
    MiniGameCompleted(isSuccess);
    VibrationManager::instance->StartHaptic(isSuccess ? engine::Haptic::MediumImpact : engine::Haptic::Warning);
}

}  // namespace game
