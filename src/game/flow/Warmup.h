#pragma once

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Model;
}

namespace game {

class RuntimeLevelCreator;

/// What a level and its screens would otherwise read and build when they first need it: every stage and pickup
/// template, and the meshes of every model that these bring in, at every detail that will be asked for. It is done a
/// piece at a time behind the loading screen, so that no frame of a run waits on it.
class Warmup {
public:
    explicit Warmup(const RuntimeLevelCreator& levelCreator);

    bool IsDone() const { return pieces_.empty(); }
    /// Does pieces until this many milliseconds have passed on the wall clock, and at least one.
    void Work(double milliseconds);
    void Finish() { Work(kForever); }

private:
    static constexpr double kForever = 1e30;

    void PrepareModels();
    /// The models of the player's looks that nothing else draws.
    std::set<const engine::Model*> ThePlayersLooks() const;

    std::deque<std::function<void()>> pieces_;
    std::vector<engine::Template> read_;  // until the models are listed
};

}  // namespace game
