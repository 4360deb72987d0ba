#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class ConsoleView;
struct DrawList;

/// The debug console: the log and a panel of options. It opens with the backquote key, and only with --debug.
class Console : public Object {
public:
    /// One row of the options panel; it ends with its owner.
    struct Option {
        enum class Kind { Action, Switch, Choice };

        Ref<const Object> owner;
        std::string name;
        Kind kind = Kind::Action;
        std::vector<std::string> choices;
        std::function<int()> get;
        std::function<void(int)> set;
    };

    Event<bool> OnVisibilityChanged;

    Console();
    ~Console() override;

    void AddAction(const Object* owner, std::string name, std::function<void()> action);
    void AddSwitch(const Object* owner, std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void AddChoice(const Object* owner, std::string name, std::vector<std::string> choices, std::function<int()> get,
                   std::function<void(int)> set);
    const std::vector<Option>& Options();

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);

    /// Called at the start of a frame. While it is open, it leaves no pointer or key for the game.
    void TakeInput();
    void Emit(DrawList& list);

private:
    std::vector<Option> options_;
    bool visible_ = false;
    std::unique_ptr<ConsoleView> view_;  // only with --debug
};

Console& DebugConsole();

}  // namespace engine
