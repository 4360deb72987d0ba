/*
 * Declares the reusable state of one flying icon, which its owner launches with StartAnimation and
 * then moves by calling Update each frame.
 */
#pragma once

#include "engine/ui/Image.h"

namespace widgets {

/// One flying icon of a CurrencyHudWidget: it bursts out, homes in, and delivers its share.
class CurrencyHudParticle {
public:
    engine::Ref<engine::Image> Image;
    int CarriedCurrency = 0;
    engine::Event<int> OnMovementFinished;

    CurrencyHudParticle(engine::Image& image, float moveAcceleration, float maxSpeed);

    bool IsActive() const { return _active; }
    void SetActive(bool active);
    void SetLocalScale(float localScale);
    void StartAnimation(int carriedCurrency, engine::Vec2 startPosition, engine::Vec2 destination,
                        float burstStartSpeed, float burstBrake, float burstDuration);
    void Update();

private:
    // While false, Update does nothing and the icon is free for another launch.
    bool _active = false;
    double _activateTime = 0;
    float _burstBrake = 0, _burstDuration = 0;
    float _moveAcceleration, _maxSpeed;
    // The unscaled size, so that successive scales do not multiply.
    engine::Vec2 _size;
    engine::Vec2 _velocity{0};
    engine::Vec2 _destination{0};
    engine::Vec2 _firstDestinationDirection{0};
    // True from launch to the first homing frame; arrival is not tested until it is cleared.
    bool _preIsBurstActive = false;
};

}  // namespace widgets
