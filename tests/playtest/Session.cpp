/*
 * Boots the game with a bot at the controls and advances it frame by frame until a run is
 * finished. PlayRun repeats Step, reads the result from the recorder, and turns a logged error, a
 * quit or a stall into an exception.
 */
#include "playtest/Session.h"

#include <stdexcept>

#include "app/Modules.h"
#include "engine/Register.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerManager.h"

namespace playtest {
namespace {

constexpr double kLongestStateSeconds = 240;

}  // namespace

// The tap is declared before the app, so errors logged during boot count too.
Session::Session(const Options& options)
    : _fps(options.fps),
      _errorsStop(options.errorsStop),
      _errorTap([this](engine::log::Level level, std::string_view) { _errorCount += level == engine::log::Level::Error; }),
      _app({.assets = options.assets, .dataDir = options.dataDir, .screenSize = options.size, .seed = options.seed}),
      _hasWindow(options.window) {
    // A host exists only for a window or for pictures. The photographer below relies on this when
    // it dereferences the host.
    if (options.window || !options.screenshots.empty()) {
        _host.emplace(options.window ? engine::Host::Mode::Window : engine::Host::Mode::Offscreen);
    }
    engine::RegisterTypes();
    app::RegisterModules();
    engine::CurrentScene().Load("Main");

    _bot.emplace(options.style, options.seed);
    _bot->mayResize = !_host;
    _recorder.emplace();
    if (!options.screenshots.empty()) _photographer.emplace(*_host, *_recorder, options.screenshots);
}

// The bot acts before the step, so its touch is part of that frame. The recorder looks afterwards,
// and the photographer, which reads the recorder, comes last.
void Session::Step() {
    if (_hasWindow) _host->PumpEvents();
    _bot->Think();
    _app.Step(1 / _fps);
    _recorder->Watch();
    if (_photographer) _photographer->Watch();
}

RunRecord Session::PlayRun() {
    const GameView game;
    game::GameState state = game.State();
    double stateSince = engine::Time().realNow;
    _recorder->finished.clear();
    while (_recorder->finished.empty()) {
        Step();
        // The count is never reset, so an error from before this call also ends the run, after its
        // first step.
        if (_errorsStop && _errorCount > 0) throw std::runtime_error("the game logged an error");
        if (_app.IsQuitRequested()) throw std::runtime_error("the game was closed");
        // Any change of state restarts the stall timer.
        if (std::exchange(state, game.State()) != game.State()) stateSince = engine::Time().realNow;
        if (engine::Time().realNow - stateSince > kLongestStateSeconds) {
            const engine::Vec3 place = game.player->node().Position();
            throw std::runtime_error(fmt::format("stalled in {} at ({:.1f}, {:.1f}, {:.1f}) in the run {}", engine::EnumName(state), place.x, place.y, place.z,
                                                 _recorder->current.value_or(RunRecord{}).ToJson()));
        }
    }
    return _recorder->finished.front();
}

}  // namespace playtest
