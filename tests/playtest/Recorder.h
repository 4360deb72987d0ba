#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/GameView.h"

namespace game {
class BuoncingTiktokBall;
}

namespace playtest {

/// One run, from the start button back to the menu. A checkpoint restart belongs to the run that it continues.
struct RunRecord {
    int level = 0;
    int id = 0;
    bool won = false;
    double seconds = 0;  // of game time, up to the result
    float live = 0;
    int multiplier = 0;
    float gold = 0;                // the stored total afterwards
    std::vector<std::string> met;  // the class names of what the player entered, each once
    std::vector<bool> miniGamesWon;

    std::string ToJson() const;
};

/// Watches the loaded game, and keeps a record of each run.
class Recorder : public engine::Object {
public:
    std::vector<RunRecord> finished;
    std::optional<RunRecord> current;
    std::string lastMet;  // in the current run

    Recorder();

    /// Call after each step of the app.
    void Watch();

private:
    struct Ball {
        engine::Ref<game::BuoncingTiktokBall> ball;
        int kicksLeft;
    };

    void Begin();
    void Meet(std::string name);
    void NoteResult(bool won);

    GameView _game;
    double _startedAt = 0;
    std::vector<Ball> _balls;
};

}  // namespace playtest
