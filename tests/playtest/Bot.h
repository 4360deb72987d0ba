#pragma once

#include "engine/core/Random.h"
#include "playtest/Finger.h"
#include "playtest/GameView.h"
#include "playtest/Intent.h"
#include "playtest/Navigator.h"
#include "playtest/Runner.h"

namespace playtest {

/// Plays the loaded game as a person would: it reads the scene to decide, and acts through the pointer and text alone.
/// A careless style steers well after losing, until it has won, so that it too gets to see every level.
class Bot {
public:
    bool mayResize = true;  // the random style changes the screen's size now and then

    Bot(Style style, std::uint64_t seed);

    /// Call before each step of the app.
    void Think();

private:
    void FollowState();
    void PlanRun();
    void Fidget();
    bool Chance(float share) { return _random.Float() < share; }

    Style _style;
    engine::RandomSource _random;
    GameView _game;
    Finger _finger;
    Runner _runner{_game, _finger, _random};
    Navigator _navigator{_game, _finger, _random};
    Intent _intent;
    game::GameState _state = game::GameState::None;
    int _lossesInARow = 0;
    int _runs = 0;
};

}  // namespace playtest
