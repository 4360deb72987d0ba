/*
 * Keeps one piece of first-use work as an entry, logging it first when asked.
 */
#include "engine/core/FirstUse.h"

#include "engine/core/Log.h"

namespace engine {

void FirstUseLog::Keep(std::string_view kind, std::string what) {
    if (logged) log::Info("First use after loading: {} {}", kind, what);
    entries.push_back({std::string(kind), std::move(what)});
}

}  // namespace engine
