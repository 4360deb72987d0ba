/*
 * Flies one icon in two phases: a burst in a random direction that brakes, then a pull toward the
 * destination. StartAnimation resets the flight and shows the icon, and Update moves it until it
 * arrives. It is then hidden and its carried amount is raised through OnMovementFinished.
 */
#include "widgets/CurrencyHudParticle.h"

#include "engine/core/Random.h"
#include "widgets/Timing.h"

namespace widgets {
namespace {

/// Icons have a stream of their own, so that they never change the game's.
struct BurstRandom : engine::RandomSource {};

}  // namespace

// The image must already have its final size here, since that size becomes the base for
// SetLocalScale.
CurrencyHudParticle::CurrencyHudParticle(engine::Image& image, float moveAcceleration, float maxSpeed)
    : Image(image), _moveAcceleration(moveAcceleration), _maxSpeed(maxSpeed), _size(image.rect().size) {
    SetActive(false);
}

void CurrencyHudParticle::SetActive(bool active) {
    _active = active;
    if (Image) Image->color = engine::kWhite.WithAlpha(active ? 1 : 0);
}

void CurrencyHudParticle::SetLocalScale(float localScale) { Image->rect().size = _size * localScale; }

void CurrencyHudParticle::StartAnimation(int carriedCurrency, engine::Vec2 startPosition, engine::Vec2 destination,
                                         float burstStartSpeed, float burstBrake, float burstDuration) {
    CarriedCurrency = carriedCurrency;
    _burstBrake = burstBrake;
    _burstDuration = burstDuration;
    _velocity = engine::Normalized(engine::Shared<BurstRandom>().InsideUnitSphere()) * burstStartSpeed;
    _destination = destination;
    _activateTime = engine::Time().now;
    _preIsBurstActive = true;
    Image->rect().SetAnchoredPosition(startPosition);
    SetActive(true);
}

void CurrencyHudParticle::Update() {
    const float delta = engine::Time().delta;
    if (!_active || delta <= 0) return;
    engine::Vec2 position = Image->rect().AnchoredPosition();
    // The brake takes a share of the speed each frame: 6 at a delta of 1/60 removes a tenth of it.
    if (Since(_activateTime) < _burstDuration) {
        _velocity = engine::Lerp(_velocity, engine::Vec2(0), _burstBrake * delta);
    } else {
        const engine::Vec2 direction = engine::Normalized(_destination - position);
        // Only the first homing frame stores the direction. The icon has arrived once it crosses
        // the line through the destination at right angles to it, so overshooting counts too. For
        // destination (0, 0) and direction (1, 0), position (-5, 3) gives 5 and flies on, while
        // (2, 3) gives -2 and has arrived.
        if (std::exchange(_preIsBurstActive, false)) _firstDestinationDirection = direction;
        _velocity += direction * _moveAcceleration;
        if (glm::length(_velocity) > _maxSpeed) _velocity = engine::Normalized(_velocity) * _maxSpeed;
    }
    position += _velocity * delta;
    Image->rect().SetAnchoredPosition(position);

    // An icon whose burst ends right on the destination has no direction, and has arrived too.
    if (!_preIsBurstActive && glm::dot(_destination - position, _firstDestinationDirection) <= 0) {
        // Freed before the event, so that a listener that launches icons can take this one again.
        SetActive(false);
        OnMovementFinished(CarriedCurrency);
    }
}

}  // namespace widgets
