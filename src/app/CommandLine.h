#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/scene/App.h"

namespace app {

struct Launch {
    engine::AppOptions options;
    std::string scene = "Main";
};

/// What to start, or the exit code when the command line is answered by what was written to `out` or `errors`.
std::variant<Launch, int> ParseCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                           std::ostream& errors);

/// Reads "540x960". Each side must be from 64 to 8192.
std::optional<engine::Vec2> ParseSize(std::string_view text);

}  // namespace app
