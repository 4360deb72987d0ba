#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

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

    void AddAction(const Object* owner, std::string name, std::function<void()> action);
    void AddSwitch(const Object* owner, std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void AddChoice(const Object* owner, std::string name, std::vector<std::string> choices, std::function<int()> get,
                   std::function<void(int)> set);
    const std::vector<Option>& Options();

    bool IsVisible() const;
    void SetVisible(bool visible);
};

Console& DebugConsole();

}  // namespace engine
