#pragma once

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "engine/spline/Spline.h"
#include "playtest/Finger.h"
#include "playtest/GameView.h"
#include "playtest/Intent.h"
#include "playtest/LanePlanner.h"

namespace playtest {

/// Plays the run itself: the drag, the timing bar and the flight.
class Runner {
public:
    Runner(const GameView& game, Finger& finger, engine::RandomSource& random) : _game(game), _finger(finger), _random(random) {}

    void Think(const Intent& intent);

private:
    /// Something on the road ahead.
    struct Sighting {
        engine::Ref<engine::Collider> collider;
        float whim = 0;  // -1..1: how a careless player feels about it
        engine::Vec3 position{0};
        double seenAt = 0;
    };

    void PlayBar(const game::BarControl& bar, Style timing);
    void Fly(Style timing);
    float PlanOffset(const Intent& intent);
    void Mark(LanePlanner& planner, Sighting& sighting, const Intent& intent) const;
    Sighting& SightingOf(engine::Collider& collider);
    void DragTo(float offset);

    const GameView& _game;
    Finger& _finger;
    engine::RandomSource& _random;
    std::array<engine::SplineSample, LanePlanner::kRows> _track;  // the centre line ahead
    std::vector<Sighting> _sightings;
    float _offset = 0;
    double _nextPlanAt = 0;
    double _barTapAt = 0;  // the earliest
    bool _meansToHitBar = false;
};

}  // namespace playtest
