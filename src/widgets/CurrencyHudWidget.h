#pragma once

#include <deque>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "widgets/CurrencyHudParticle.h"

namespace widgets {

/// An icon and a number that counts toward its target, fed by small icons that fly in from a point of the screen.
class CurrencyHudWidget : public engine::Component {
public:
    engine::Ref<engine::Node> poppedTransform;
    engine::Ref<engine::Image> currencyIconImage;
    engine::Ref<engine::Text> currencyAmountText;
    engine::Ref<engine::CanvasGroup> particleContainer;  // the icons fly to its centre
    int groupParticleCount = 20;
    float particleScale = 0.5f;
    int maxParticleCurrencyAmount = 0;  // from 1: the amount that takes a whole group; smaller ones take fewer icons
    float particleBurstStartSpeed = 2000;
    float particleBurstBrakeLerp = 6;
    float particleBurstDuration = 0.5f;
    float particleMoveAcceleration = 25;  // speed gained a frame
    float maxParticleSpeed = 2000;
    float iconPopSpeed = 10;
    float iconPopScale = 1.3f;
    float textIncreaseDuration = 0.5f;

    engine::Event<> OnCurrencyParticleMovementFinished;
    engine::Event<> OnCurrencyAddAnimationFinished;

    static void Describe(engine::Fields<CurrencyHudWidget>& f);

    /// The number shown.
    int CurrencyAmount() const;
    /// Where the number will come to rest, once every icon has arrived.
    int TargetAmount() const;
    /// Icons in flight vanish with what they carry.
    void SetCurrencyAmount(int currencyAmount);
    void AddCurrencyWithTextAnimation(int addAmount);
    void AddCurrencyWithAnimation(int addAmount, engine::Vec2 popScreenPosition, float extraScale = 1,
                                  int exactParticleCount = 0);
    const std::deque<CurrencyHudParticle>& Particles() const { return _currencyAddAnimationParticlePool; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void CreateParticle();
    int ParticleCountFor(int addAmount) const;
    void StepPop();
    void StepCount();
    void WriteAmount();

    double _currencyAmount = 0;  // a float would stall on small steps of a large amount
    int _currencyAmountTextTarget = 0;
    int _currencyAmountTextIncrease = 0;  // a second
    float _currencyIconAnimationFactor = 0;
    bool _iconPopping = false;  // lasts one frame past the factor's end, to set the icon back to its own size
    std::deque<CurrencyHudParticle> _currencyAddAnimationParticlePool;  // grows while an arrival is being raised
};

}  // namespace widgets
