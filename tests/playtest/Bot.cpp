/*
 * Drives one automatic player step by step: it catches up with the game's state, then lets the
 * runner steer and the navigator work the screens, both following one shared plan. The random
 * style adds double taps and fidgets. The runner and the navigator draw from the same seeded
 * source, so reordering the draws changes what a seed plays.
 */
#include "playtest/Bot.h"

#include <array>

#include "engine/platform/Device.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace playtest {
namespace {

constexpr float kFidgetsPerSecond = 0.5f;
constexpr int kRunsBetweenHomeVisits = 7;

bool IsOverControl(engine::Vec2 point) {
    const engine::Node* top = engine::UiNodeAt(point);
    return top && top->GetInParents<engine::Control>();
}

}  // namespace

Bot::Bot(Style style, std::uint64_t seed) : _style(style), _random(seed) {}

void Bot::Think() {
    FollowState();
    if (_state == game::GameState::Gameplay && engine::Time().scale > 0) _runner.Think(_intent);
    const int taps = _finger.TapCount();
    _navigator.Think(_intent);
    if (_style != Style::random) return;
    if (_finger.TapCount() != taps && Chance(0.25f)) _finger.Tap(_finger.Position());
    // A step of 0.02 s gives a chance of 0.01, so about one fidget in two real seconds at any
    // frame rate.
    if (Chance(kFidgetsPerSecond * engine::Time().realDelta)) Fidget();
}

void Bot::FollowState() {
    const game::GameState old = std::exchange(_state, _game.State());
    if (old == _state) return;
    if (_style != Style::random || Chance(0.5f)) _finger.Release();
    if (_state == game::GameState::FinishFail) ++_lossesInARow;
    if (_state == game::GameState::FinishSuccess) _lossesInARow = 0;
    // Going straight from a failure back into play keeps the old plan, less the parts already
    // carried out.
    if (_state == game::GameState::Gameplay && old != game::GameState::FinishFail) PlanRun();
}

// The home visit falls on plans 0, 7, 14 and so on, counted over the bot's life.
void Bot::PlanRun() {
    const bool isRandom = _style == Style::random;
    _intent = {
        .steering = _lossesInARow >= (isRandom ? 2 : 1) ? Style::best : _style,
        .timing = _style,
        .takesRug = Chance(isRandom ? 0.3f : 0.1f),
        .takesMultiplier = Chance(0.25f),
        .takesLeaderboardBoost = Chance(0.25f),
        .restartsAtCheckpoint = Chance(0.5f),
        .goesHome = _runs++ % kRunsBetweenHomeVisits == 0,
    };
}

// What a restless player does besides playing.
void Bot::Fidget() {
    const engine::Vec2 point = engine::Screen().size * engine::Vec2(_random.Float(), _random.Float());
    const float kind = _random.Float();
    if (kind < 0.1f) {
        engine::App::Current().SetPaused(true);
        engine::App::Current().SetPaused(false);
    } else if (kind < 0.2f) {
        static constexpr std::array<engine::Vec2, 4> kSizes{{{540, 960}, {432, 960}, {720, 960}, {360, 640}}};
        // Drawn even when resizing is barred, so that both settings use up the same random
        // numbers.
        const engine::Vec2 size = _random.Pick(kSizes);
        _finger.Release();
        if (mayResize) engine::Screen().size = size;
    } else if (!IsOverControl(point)) {
        kind < 0.4f ? _finger.Press(point) : _finger.Tap(point);
    }
}

}  // namespace playtest
