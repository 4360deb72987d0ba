#include "engine/core/FirstUse.h"

#include "engine/core/Log.h"

namespace engine {

void FirstUseLog::Note(std::string_view kind, std::string_view what) {
    if (!watching) return;
    entries.push_back({std::string(kind), std::string(what)});
    if (logged) log::Info("First use after loading: {} {}", kind, what);
}

}  // namespace engine
