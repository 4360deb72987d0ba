#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key { Space, Enter, Escape, Backspace, Delete, Left, Right, Home, End, Backquote, G, K, L, Paste };

/// Positions are in pixels from the lower-left corner of the screen.
struct PointerEvent {
    enum class Action { Move, Press, Release };
    Action action;
    Vec2 position;
};
struct KeyEvent {
    Key key;  // it went down, or repeated
};
struct TextEvent {
    std::string text;  // UTF-8
};
struct WheelEvent {
    float amount;  // positive away from the user
};
struct AxesEvent {
    Vec2 axes;
};
using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, AxesEvent>;

/// This frame's input. The pointer is the first touch, or the mouse with its left button.
class InputState {
public:
    Vec2 pointer{0};
    bool pressed = false;  // went down this frame
    bool held = false;     // true in the frame it is pressed, false in the frame it is released
    bool released = false;
    float wheel = 0;
    Vec2 axes{0};      // the arrow keys that are held: -1, 0 or 1 on each axis
    std::string text;  // typed this frame
    std::vector<Key> keys;
    bool isTyping = false;  // a text field has the keyboard, so no key is a developer key

    bool KeyPressed(Key key) const;
    /// A key that only counts with --debug.
    bool DeveloperKeyPressed(Key key) const;

    /// Queues an event for the next frame. A press and its release never share a frame, so no tap is lost.
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Called by the app.
    void BeginFrame();

private:
    std::vector<InputEvent> queue_;
    bool down_ = false;  // kept apart from `held`, which the console clears
};

InputState& Input();

}  // namespace engine
