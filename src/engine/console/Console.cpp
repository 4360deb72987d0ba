/*
 * Keeps the debug options that other objects register, and shows them in a view that exists only
 * when IsDebug holds. While the console is open, TakeInput takes the frame's input for the view
 * and leaves the rest of the program none.
 */
#include "engine/console/Console.h"

#include <utility>

#include "engine/console/ConsoleView.h"
#include "engine/platform/Input.h"
#include "engine/scene/App.h"

namespace engine {

Console::Console() : view_(IsDebug() ? std::make_unique<ConsoleView>() : nullptr) {}

// Defined here because deleting the view needs the complete ConsoleView type.
Console::~Console() = default;

void Console::AddAction(const Object* owner, std::string name, std::function<void()> action) {
    options_.push_back({.owner = owner, .name = std::move(name), .set = [action](int) { action(); }});
}

void Console::AddSwitch(const Object* owner, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set) {
    options_.push_back({owner, std::move(name), Option::Kind::Switch, {}, std::move(get), std::move(set)});
}

void Console::AddChoice(const Object* owner, std::string name, std::vector<std::string> choices,
                        std::function<int()> get, std::function<void(int)> set) {
    options_.push_back(
        {owner, std::move(name), Option::Kind::Choice, std::move(choices), std::move(get), std::move(set)});
}

const std::vector<Console::Option>& Console::Options() {
    // Options go with their owners, so owners need not remove them.
    std::erase_if(options_, [](const Option& option) { return !option.owner; });
    return options_;
}

void Console::SetVisible(bool visible) {
    // Without a view, visible_ never changes here, and the uses of view_ below rely on that.
    if (view_ && std::exchange(visible_, visible) != visible) OnVisibilityChanged(visible);
}

void Console::TakeInput() {
    InputState& input = Input();
    const bool wasVisible = visible_;
    if (input.DeveloperKeyPressed(Key::Backquote)) SetVisible(!visible_);
    // The frame that closes the console is swallowed too, so its key press goes no further.
    if (!visible_ && !wasVisible) return;

    // Copied before the clearing, as the view still needs it.
    const InputState taken = input;
    input.pressed = input.held = input.released = false;
    input.wheel = 0;
    input.text.clear();
    input.keys.clear();
    if (visible_) view_->Step(*this, taken);
}

void Console::Emit(DrawList& list) {
    if (visible_) view_->Emit(list);
}

Console& DebugConsole() { return Shared<Console>(); }

}  // namespace engine
