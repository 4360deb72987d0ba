#pragma once

#include "widgets/GenericButton.h"

namespace widgets {

/// A band of light across the graphic of its node.
class ShineEffect : public engine::Component {
public:
    void OnCreate() override;

    /// 0..1 across the graphic; at either end the band lies just outside it.
    float Location() const { return _location; }
    void SetLocation(float location);

private:
    engine::Ref<engine::Graphic> _graphic;
    float _location = 0;
};

/// The button of a rewarded offer: the ShineEffect of its node sweeps across it while it can be pressed.
class RewardedButton : public GenericButton {
public:
    static constexpr float ShinyEffectSpeed = 0.5f;  // sweeps a second

    void OnStart() override { _shine = node().Get<ShineEffect>(); }
    void OnUpdate() override;

private:
    engine::Ref<ShineEffect> _shine;
};

}  // namespace widgets
