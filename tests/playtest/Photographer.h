#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "playtest/GameView.h"

namespace engine {
class Host;
}

namespace playtest {

class Recorder;

/// Saves one picture of each screen and each kind of scene that the game reaches, and one of each level's run.
class Photographer {
public:
    Photographer(engine::Host& host, const Recorder& recorder, std::filesystem::path folder);

    /// Call after each step of the app.
    void Watch();

private:
    /// What is on show, and how many seconds into it the picture is taken.
    struct Subject {
        std::string name;
        float delay = 0;
    };

    Subject OnShow() const;
    Subject InRun() const;
    Subject AtFinish() const;
    /// A live ball, far enough ahead of the runner to be seen whole.
    bool IsBallClear() const;

    engine::Host& _host;
    const Recorder& _recorder;
    std::filesystem::path _folder;
    GameView _game;
    std::string _subject;
    double _subjectSince = 0;  // real time
    std::set<std::string> _taken;
};

}  // namespace playtest
