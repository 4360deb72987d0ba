/*
 * Drives one finger through a run: a tap at the timing bar, a hold or a release in flight, and a
 * sideways drag on the road. Think picks at most one of these per call. On the road it asks
 * PlanOffset for a new offset at short intervals, and DragTo works towards the latest one on the
 * calls between. PlanOffset samples the centre line ahead, collects the colliders around it and
 * has Mark score them on a LanePlanner. Sightings outlive a single plan, which lets Mark measure
 * movement and keeps a random player's tastes steady.
 */
#include "playtest/Runner.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/doors/DoorBase.h"
#include "game/finish/FinishRamp.h"
#include "game/flow/ABController.h"
#include "game/level/Stage.h"
#include "game/minigames/BarControl.h"
#include "game/player/BuoncingTiktokBall.h"
#include "game/player/CollectItem.h"
#include "game/player/ContinuousCollectibleObject.h"
#include "game/player/Follower.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/sections/MultipleWay.h"
#include "game/sections/SkatePoint.h"
#include "game/sections/Stair.h"

namespace playtest {
namespace {

constexpr double kReplanSeconds = 0.04;
constexpr double kBarWatchSeconds = 0.8;
constexpr float kRunnerRadius = 0.35f;
// Added to the width of things to avoid and taken off the width of things to hit, so an error in
// steering falls on the harmless side in both cases.
constexpr float kSteeringSlack = 0.22f;
constexpr float kLongestForecast = 0.7f;  // seconds for which a moving thing is taken to keep its course
constexpr float kUnavoidable = 200;       // one of a row of doors or ways must be taken, so aim squarely at one
constexpr float kCuriosity = 30;
constexpr float kGoldWorth = 0.25f;

// Midway across the screen, which leaves a drag equal room to the left and to the right.
engine::Vec2 RestingPoint() { return engine::Screen().size * engine::Vec2(0.5f, 0.2f); }

float LiveWorth(const engine::Node& thing) {
    if (const auto* item = thing.Get<game::CollectItem>()) {
        // Gold counts for a quarter of its value, so 8 gold weigh as much as 2 of another item.
        return item->value * (item->itemType == game::CollectItem::ItemType::Gold ? kGoldWorth : 1);
    }
    if (const auto* pit = thing.Get<game::ContinuousCollectibleObject>()) return pit->charityPoint;
    if (const auto* door = thing.Get<game::DoorBase>()) return door->value;
    return 0;
}

/// What lies along one branch of a fork.
float BranchWorth(const game::MultipleWay& way) {
    const auto* stage = way.node().GetInParents<game::Stage>();
    float worth = 0;
    // The whole stage is searched, since items need not be children of the way. Those within 1.5
    // units of the way's spline count, and an item close to two ways counts for both.
    for (const auto& item : (stage ? stage->node() : way.node()).GetAllInChildren<game::CollectItem>()) {
        const engine::Vec3 place = item->node().Position();
        if (glm::distance(way.waySpline->Project(place).position, place) < 1.5f) worth += LiveWorth(item->node());
    }
    return worth;
}

// For the best style the whim only breaks ties, as it adds at most 0.01. A random player with a
// whim of -0.5 values 10 at 3 - 5 = -2 and so avoids it, while a whim of 0.5 makes it 8.
float Valued(float worth, float whim, Style style) {
    if (style == Style::best) return worth + whim / 100;
    return style == Style::worst ? -worth : worth * 0.3f + std::max(std::abs(worth), 1.f) * whim;
}

// The first match decides, so the order matters. Above 0 attracts, below 0 repels, and exactly 0
// makes Mark leave the thing out of the plan.
float WorthOf(const engine::Node& thing, float whim, const Intent& intent) {
    if (thing.Get<game::DoorBase>()) return kUnavoidable + Valued(LiveWorth(thing), whim, intent.steering);
    if (const auto* way = thing.Get<game::MultipleWay>())
        return kUnavoidable + Valued(BranchWorth(*way), whim, intent.steering);
    if (thing.Get<game::FinishRamp>()) return intent.takesRug ? -kUnavoidable : kUnavoidable;
    if (thing.Get<game::Follower>() || thing.Get<game::Stair>() || thing.Get<game::SkatePoint>()) return kCuriosity;
    if (const auto* ball = thing.Get<game::BuoncingTiktokBall>()) return ball->hitCount > 0 ? kCuriosity / 10 : 0;
    if (thing.tag == "Obstacle") return -kCuriosity;
    const float worth = LiveWorth(thing);
    return worth == 0 ? 0 : Valued(worth, whim, intent.steering);
}

}  // namespace

// The mover and the player are used without a check, so a run must be loaded unless a bar is
// active. The bar goes first because it takes over the finger from both steering and flight.
void Runner::Think(const Intent& intent) {
    if (const game::BarControl* bar = _game.ActiveBar()) return PlayBar(*bar, intent.timing);
    // Zero means that no bar is being watched, so the next one starts with a fresh wait and a
    // fresh decision.
    _barTapAt = 0;
    if (_game.mover->IsOnAir()) return Fly(intent.timing);
    if (_game.player->HasLevelEnded()) return;
    if (engine::Time().now >= _nextPlanAt) {
        _nextPlanAt = engine::Time().now + kReplanSeconds;
        _offset = PlanOffset(intent);
    }
    DragTo(_offset);
}

void Runner::PlayBar(const game::BarControl& bar, Style timing) {
    if (_barTapAt == 0) {
        _finger.Release();
        _barTapAt = engine::Time().now + kBarWatchSeconds;
        // Decided once per wait, not on each call, or a random player would change its mind while
        // the arm swings.
        _meansToHitBar = timing == Style::best || (timing == Style::random && _random.Float() < 0.8f);
    }
    // Scaled so that 1 is the edge of success. A player who means to hit taps at 0.9 or less,
    // which leaves a margin, and one who means to miss waits for 2 or more.
    const float angle = bar.ArmAngle() / game::BarControl::successAngle;
    if (engine::Time().now < _barTapAt || (_meansToHitBar ? angle > 0.9f : angle < 2)) return;
    _finger.Tap(RestingPoint());
    _barTapAt = 0;
}

void Runner::Fly(Style timing) {
    bool holds = timing == Style::best;
    // Flips between holding and releasing with a chance equal to the length of the step: 1 in 60
    // at 60 steps a second, so about once a second at any frame rate.
    if (timing == Style::random) holds = _finger.IsDown() != (_random.Float() < engine::Time().delta);
    if (!holds) _finger.Release();
    if (holds && !_finger.IsDown()) _finger.Press(RestingPoint());
}

float Runner::PlanOffset(const Intent& intent) {
    const game::PlayerController& mover = *_game.mover;
    for (int row = 0; row < LanePlanner::kRows; ++row) {
        engine::SplineSample& sample = _track[row];
        // Rows lie one unit apart along the track, which is why Mark can read a row's index as a
        // distance.
        sample.position = mover.GetTrackerPosition(static_cast<float>(row), sample.forward);
        sample.right = engine::Normalized(glm::cross(engine::kUp, sample.forward));
    }
    // Things out of reach for over a second are forgotten. This must come before the loop below,
    // which holds references into the list.
    std::erase_if(_sightings, [](const Sighting& sighting) { return engine::Time().now - sighting.seenAt > 1; });

    std::array<engine::Collider*, 192> found{};
    const int middle = LanePlanner::kRows / 2;
    // The sphere sits on the middle row and reaches 1.5 units past both ends of a straight track.
    const int count = engine::OverlapSphere(_track[middle].position, middle + 1.5f, engine::LayerMask::All(), found);
    LanePlanner planner(mover.maxX);
    for (engine::Collider* collider : std::span(found).first(count)) Mark(planner, SightingOf(*collider), intent);
    return planner.NextOffset(mover.currentMotion);
}

// The reference holds only until the next new sighting, which may move the list in memory.
// PlanOffset hands it to Mark at once and doesn't keep it.
Runner::Sighting& Runner::SightingOf(engine::Collider& collider) {
    const auto known = std::ranges::find(_sightings, engine::Ref(collider), &Sighting::collider);
    if (known != _sightings.end()) return *known;
    return _sightings.emplace_back(
        Sighting{collider, _random.Float(-1, 1), collider.WorldBounds().center, engine::Time().now});
}

void Runner::Mark(LanePlanner& planner, Sighting& sighting, const Intent& intent) const {
    const engine::Node& thing = sighting.collider->node();
    const engine::Vec3 place = sighting.collider->WorldBounds().center;
    // Both exchanges run before the early return, so the time and place stay current even for a
    // thing that is worth nothing now. A new sighting has an elapsed time of 0 and therefore no
    // drift yet.
    const auto elapsed = static_cast<float>(engine::Time().now - std::exchange(sighting.seenAt, engine::Time().now));
    const engine::Vec3 moved = place - std::exchange(sighting.position, place);

    const bool isSeparator = _game.mover->separatorLayer.Has(thing.layer);
    const float worth = isSeparator ? -kUnavoidable : WorthOf(thing, sighting.whim, intent);
    if (worth == 0) return;

    const auto nearest = std::ranges::min_element(_track, {}, [&](const engine::SplineSample& sample) {
        return glm::length(engine::Flat(place - sample.position));
    });
    // The row index plus the remainder along that row's direction: 0.3 past row 6 gives 6.3.
    const float ahead = static_cast<float>(nearest - _track.begin()) +
                        glm::dot(engine::Flat(place - nearest->position), nearest->forward);
    const float secondsAway = std::clamp(ahead / game::ABController::instance->currentMoveSpeed, 0.f, kLongestForecast);
    // Extends the last movement to the moment of meeting. A thing that moved 0.1 in 0.04 seconds
    // and is 0.5 seconds away is expected 1.25 further on.
    const engine::Vec3 drift = elapsed > 0 ? moved * (secondsAway / elapsed) : engine::Vec3(0);
    const float offset = glm::dot(place + drift - nearest->position, nearest->right);
    const engine::Vec3 half = sighting.collider->Size() * thing.WorldScale() / 2.f;

    if (worth < 0) {
        // The danger zone is wider than the thing and a unit longer at both ends: a half width of
        // 0.5 becomes 1.07.
        planner.Mark(ahead - half.z - 1, ahead + half.z + 1, offset, half.x + kRunnerRadius + kSteeringSlack, worth);
    } else if (worth > kUnavoidable / 2) {
        const float front = ahead - half.z - kRunnerRadius;
        // The target is narrower than the opening, so that the runner's whole body fits: a half
        // width of 1 becomes 0.43, and 0.2 is the least. It lies around the front, where the
        // choice is made.
        planner.Mark(front - 1, front + 0.5f, offset, std::max(half.x - kRunnerRadius - kSteeringSlack, 0.2f), worth);
    } else {
        planner.Mark(ahead, ahead, offset, half.x + kRunnerRadius - kSteeringSlack, worth);
    }
}

void Runner::DragTo(float offset) {
    const game::PlayerController& mover = *_game.mover;
    const float width = engine::Screen().size.x;
    const float unitsPerScreen =
        (mover.maxX - mover.minX) * game::ABController::instance->currentTurnSensitivity * mover.speedMultiplier;
    // From the resting point on a screen 540 wide, the limit of 0.45 keeps the finger between 27
    // and 513, so the first move of a drag can't leave the screen.
    const float pixels = std::clamp((offset - mover.targetMotion) / unitsPerScreen, -0.45f, 0.45f) * width;
    const engine::Vec2 next = _finger.Position() + engine::Vec2(pixels, 0);
    // At the edge of the screen the finger starts again from the resting point, and the rest of
    // the drag follows on later calls.
    if (!_finger.IsDown() || next.x < 0 || next.x > width) {
        // Held at a door, a fresh touch steers nothing, and could land on a timing bar as it appears.
        const bool heldAtDoor =
            !mover.isOnPlayerControl && mover.controlType == game::PlayerController::ActiveControlType::spline;
        if (heldAtDoor) return;
        _finger.Press(RestingPoint());
    } else if (std::abs(pixels) > 0.1f) {
        _finger.MoveTo(next);
    }
}

}  // namespace playtest
