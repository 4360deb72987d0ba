#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace marketing {

struct Settings;

/// A text argument. An absent text is an empty one.
using Text = const std::string&;

template <class E>
std::string NameOf(E member) {
    return std::string(engine::EnumName(member));
}

/// What every manager and every platform is made with.
class ModuleBase : public engine::Object {
public:
    /// The SDK's root, which owns the timed routines.
    engine::Object& MonoHandler;
    marketing::Settings& Settings;

    ModuleBase(engine::Object& monoHandler, marketing::Settings& settings)
        : MonoHandler(monoHandler), Settings(settings) {}

protected:
    /// Raises `to` whenever `from` is raised.
    template <class... Args>
    void Relay(engine::Event<Args...>& from, engine::Event<Args...>& to) {
        from.Subscribe(this, [&to](Args... args) { to(args...); });
    }
};

}  // namespace marketing
