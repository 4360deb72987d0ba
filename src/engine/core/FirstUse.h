#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Services.h"

namespace engine {

/// Work that is done the first time something is needed: a program compiled or drawn in a state not seen before, a
/// model or template read, a picture painted into the atlas, a panel built. The loading screen does such work ahead of
/// time; whatever is left for later makes a frame stutter. Once `watching` is set (when the loading screen is done),
/// each such piece of work is kept here, so that a test can check that a played level did none and the bench can say
/// what a long frame was doing.
class FirstUseLog {
public:
    struct Entry {
        std::string kind;  // what sort of work: "program", "model", "template", "picture", ...
        std::string what;  // which one, as a person would look it up: a file, a template path, a text
    };

    bool watching = false;
    bool logged = false;  // also write each entry to the log, as --debug does
    std::vector<Entry> entries;

    /// Called by whatever does first-use work, every time it does it; kept only while watching, and only then is
    /// `what` formatted, so that a call costs nothing on the frame's path otherwise.
    template <class... Args>
    void Note(std::string_view kind, fmt::format_string<Args...> what, Args&&... args) {
        if (watching) Keep(kind, fmt::format(what, std::forward<Args>(args)...));
    }

private:
    void Keep(std::string_view kind, std::string what);
};

inline FirstUseLog& FirstUse() { return Shared<FirstUseLog>(); }

}  // namespace engine
