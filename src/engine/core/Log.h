#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "engine/core/FunctionRef.h"

// The log goes to standard error. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level are not printed; taps still receive them.
void SetPrintedLevel(Level level);

/// Runs the action, and turns an exception into an error line.
void Guard(FunctionRef<void()> action);

/// Receives every line while it lives: on the writer's thread, one line at a time. The listener must not log.
class Tap {
public:
    explicit Tap(std::function<void(Level, std::string_view)> listener);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> listener_;
};

}  // namespace engine::log
