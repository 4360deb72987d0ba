#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/App.h"
#include "playtest/Bot.h"
#include "playtest/Photographer.h"
#include "playtest/Recorder.h"

namespace playtest {

struct Options {
    Style style = Style::best;
    std::uint64_t seed = 1;
    float fps = 60;
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    std::filesystem::path screenshots;  // empty: none
    engine::Vec2 size{540, 960};
    bool window = false;
    bool errorsStop = true;  // false: error lines are left to the caller, as when stored data is damaged on purpose
};

/// The shipped game, booted on a stepped clock and played by the bot. One seed gives one series of runs.
class Session {
public:
    explicit Session(const Options& options);

    /// One frame.
    void Step();
    /// Plays until the next run is back at the menu. Throws std::runtime_error on a stall, an error line or a quit.
    RunRecord PlayRun();

private:
    float _fps;
    bool _errorsStop;
    std::atomic<int> _errorCount = 0;
    engine::log::Tap _errorTap;
    engine::App _app;
    std::optional<engine::Host> _host;
    bool _hasWindow;
    std::optional<Bot> _bot;
    std::optional<Recorder> _recorder;
    std::optional<Photographer> _photographer;
};

}  // namespace playtest
