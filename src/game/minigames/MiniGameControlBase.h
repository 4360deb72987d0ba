#pragma once

#include "engine/scene/Node.h"

namespace game {

class DoorBase;

/// A timing game that a door starts. The controls stand below the player's MiniGameController.
class MiniGameControlBase : public engine::Component {
public:
    enum class ControlType { milkBox, slap };

    engine::Event<bool> MiniGameCompleted;  // true for a win

    ControlType GetControlType() const { return controlType; }
    bool IsGameActive() const { return isGameActive; }

    virtual void StartGame(DoorBase& enteredDoor) = 0;
    virtual void StopGame() = 0;
    virtual void RestartGame() = 0;
    /// Drops the game at once, without a result, and all that it had set going.
    virtual void ResetControl() = 0;

protected:
    explicit MiniGameControlBase(ControlType type) : controlType(type) {}

    const ControlType controlType;
    bool isGameActive = false;
};

}  // namespace game
