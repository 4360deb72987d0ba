#pragma once

namespace playtest {

enum class Style { best, worst, random };

/// How the bot means to play one run, and the screens after it.
struct Intent {
    Style steering = Style::best;
    Style timing = Style::best;  // of the mini-games and the flight
    bool takesRug = false;
    bool takesMultiplier = false;
    bool takesLeaderboardBoost = false;
    bool restartsAtCheckpoint = false;
    bool goesHome = false;
};

}  // namespace playtest
