/*
 * Keeps a record of each run: what was met, how the mini-games went, the time, the result and the
 * gold. Events from the scene add meetings as they happen, while the regular watch opens a record
 * when play begins, updates it, and files it when the finish screens are left. A meeting outside
 * an open record is dropped.
 */
#include "playtest/Recorder.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/doors/DoorBase.h"
#include "game/finish/FinishManager.h"
#include "game/flow/GameplayController.h"
#include "game/level/LevelManager.h"
#include "game/player/BuoncingTiktokBall.h"
#include "game/player/PlayerCollisionDetector.h"
#include "game/player/PlayerManager.h"
#include "game/player/VisualController.h"

namespace playtest {
namespace {

std::string ClassNameOf(const game::DoorBase& door) {
    // The demangled text is allocated with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(typeid(door).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = spelled.get();
    // For "game::FooDoor" this gives "FooDoor". With no colon the position wraps round to 0 and
    // the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::string RunRecord::ToJson() const {
    // The mini-games' results are named only for a run that played one, in the order played.
    const std::string games =
        miniGamesWon.empty() ? "" : fmt::format(R"(,"miniGames":{})", nlohmann::json(miniGamesWon).dump());
    // Doubled braces print as single ones. The mini-games' part brings its own comma, so it
    // follows the list of meetings directly.
    return fmt::format(
        R"({{"level":{},"id":{},"result":"{}","seconds":{:.1f},"live":{},"multiplier":{},"gold":{},"met":{}{}}})",
        level, id, won ? "won" : "lost", seconds, live, multiplier, gold, nlohmann::json(met).dump(), games);
}

// The handlers keep this object's address, so it must not be moved while the events can still
// fire.
Recorder::Recorder() {
    game::PlayerCollisionDetector& detector = *_game.player->playerCollisionDetector;
    const auto meets = [this](auto& event, const char* name) {
        event.Subscribe(this, [this, name](auto&) { Meet(name); });
    };
    meets(detector.StairEntered, "Stair");
    meets(detector.MultipleWayEntered, "MultipleWay");
    meets(detector.SkateEntered, "SkatePoint");
    meets(detector.CheckPointEntered, "CheckPoint");
    meets(detector.FinishRampEntered, "FinishRamp");
    meets(detector.YatchPointerEntered, "YatchPointer");
    meets(detector.RuloControllerEntered, "RuloController");
    detector.OnEnterDoor.Subscribe(this, [this](game::DoorBase& door) { Meet(ClassNameOf(door)); });
    _game.player->MiniGameCompleted.Subscribe(this, [this](bool won) {
        if (current) current->miniGamesWon.push_back(won);
    });
}

// Going from a failure straight back into play continues the same record, so a run resumed that
// way can still end as won.
void Recorder::Watch() {
    const game::GameState state = _game.State();
    if (!current) {
        if (state == game::GameState::Gameplay) Begin();
    } else if (state == game::GameState::Gameplay) {
        current->seconds = engine::Time().now - _startedAt;
        for (Ball& watched : _balls) {
            // A kick shows as a change in the ball's count since the last step; the exchange
            // stores the new count as it compares.
            if (watched.ball && std::exchange(watched.kicksLeft, watched.ball->hitCount) != watched.ball->hitCount)
                Meet("BuoncingTiktokBall");
        }
    } else if (state == game::GameState::FinishSuccess || state == game::GameState::FinishFail) {
        // Repeated on each step of the finish screen, so the last values seen there are the ones
        // kept.
        NoteResult(state == game::GameState::FinishSuccess);
    } else {
        // Read only on leaving the finish screens, so gold added there is included.
        current->gold = _game.player->GoldCount();
        finished.push_back(*std::exchange(current, std::nullopt));
    }
}

void Recorder::Begin() {
    const game::LevelManager& levels = *_game.gameplay->levelManager;
    current = RunRecord{.level = levels.GetTotalLevelCount(), .id = levels.GetCurrentLevelID()};
    lastMet.clear();
    _startedAt = engine::Time().now;
    _balls.clear();
    // The starting counts are stored now, so that the first kick shows as a change.
    for (const auto& ball : levels.node().GetAllInChildren<game::BuoncingTiktokBall>())
        _balls.push_back({ball, ball->hitCount});
}

void Recorder::Meet(std::string name) {
    if (!current) return;
    // The list keeps each name once, in the order first met, while the last one met is always
    // replaced. Stair, CheckPoint, Stair leaves two names in the list and Stair as the last.
    if (std::ranges::count(current->met, name) == 0) current->met.push_back(name);
    lastMet = std::move(name);
}

void Recorder::NoteResult(bool won) {
    current->won = won;
    current->live = _game.player->visualController->_currentLiveCount;
    current->multiplier = won ? _game.gameplay->finishManager->GetMultiplier(_game.player->node()) : 0;
}

}  // namespace playtest
