#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/scene/App.h"

namespace engine {

InputState& Input() { return Shared<InputState>(); }

bool InputState::KeyPressed(Key key) const { return std::ranges::find(keys, key) != keys.end(); }

bool InputState::DeveloperKeyPressed(Key key) const { return KeyPressed(key) && IsDebug() && !isTyping; }

void InputState::BeginFrame() {
    pressed = released = false;
    held = down_;
    wheel = 0;
    text.clear();
    keys.clear();

    auto event = queue_.begin();
    for (; event != queue_.end(); ++event) {
        if (const auto* touch = std::get_if<PointerEvent>(&*event)) {
            // What follows a press or a release waits, so that each is seen where it happened.
            if (pressed || released) break;
            pointer = touch->position;
            pressed = touch->action == PointerEvent::Action::Press;
            released = held && touch->action == PointerEvent::Action::Release;
            held = down_ = (held || pressed) && !released;
        } else if (const auto* key = std::get_if<KeyEvent>(&*event)) {
            // Keys and text arrive apart, so one frame takes only one kind and their order is kept.
            if (!text.empty()) break;
            keys.push_back(key->key);
        } else if (const auto* typed = std::get_if<TextEvent>(&*event)) {
            if (!keys.empty()) break;
            text += typed->text;
        } else if (const auto* arrows = std::get_if<AxesEvent>(&*event)) {
            axes = arrows->axes;
        } else {
            wheel += std::get<WheelEvent>(*event).amount;
        }
    }
    queue_.erase(queue_.begin(), event);
}

}  // namespace engine
