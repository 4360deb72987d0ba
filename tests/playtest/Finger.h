#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Control;
}

namespace playtest {

/// The bot's only way into the game. What it does arrives as the next frame's input.
class Finger {
public:
    bool IsDown() const { return _isDown; }
    engine::Vec2 Position() const { return _position; }
    int TapCount() const { return _tapCount; }

    /// Lifts first when it is down.
    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release();
    void Tap(engine::Vec2 position);
    void Type(std::string text);

private:
    engine::Vec2 _position{0};
    bool _isDown = false;
    int _tapCount = 0;
};

/// Where a tap would reach the control; nothing while it is hidden, disabled, covered or off the screen.
std::optional<engine::Vec2> TapPoint(const engine::Control* control);

}  // namespace playtest
