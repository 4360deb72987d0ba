#pragma once

#include "engine/core/Random.h"
#include "playtest/Finger.h"
#include "playtest/GameView.h"
#include "playtest/Intent.h"

namespace playtest {

/// Finds the way through the screens between runs, at a person's pace.
class Navigator {
public:
    Navigator(const GameView& game, Finger& finger, engine::RandomSource& random) : _game(game), _finger(finger), _random(random) {}

    /// Clears the parts of the intent that it has carried out.
    void Think(Intent& intent);

private:
    bool Tap(const engine::Control* control);
    void CloseOverlay();
    void UseMenu(Intent& intent);
    void EnterNickname();
    void UseSettings();
    void LeaveSuccess(const Intent& intent);
    void LeaveFailure(Intent& intent);
    void UseHome();
    void UseVariantList();

    const GameView& _game;
    Finger& _finger;
    engine::RandomSource& _random;
    game::GameState _state = game::GameState::None;
    double _nextActionAt = 0;  // real time
    bool _hasSeenOverlay = false;
    bool _hasSeenSettings = false;
    int _togglesLeft = 2;  // off, and on again
    int _homeErrandsLeft = 0;
    int _variantSteps = 0;
};

}  // namespace playtest
