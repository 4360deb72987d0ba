/*
 * Runs a currency counter that pooled flying icons feed. AddCurrencyWithAnimation splits an amount
 * among icons, and each arrival hands its share to AddCurrencyWithTextAnimation, which moves the
 * target, restarts the icon's pop and sets the counting speed. OnUpdate moves the icons before it
 * steps the pop and the number, so an arrival takes effect in the same frame. The target leaves
 * out amounts still in flight, which TargetAmount adds.
 */
#include "widgets/CurrencyHudWidget.h"

#include "engine/core/Log.h"

namespace widgets {

void CurrencyHudWidget::Describe(engine::Fields<CurrencyHudWidget>& f) {
    using W = CurrencyHudWidget;
    f("poppedTransform", &W::poppedTransform)("currencyIconImage", &W::currencyIconImage);
    f("currencyAmountText", &W::currencyAmountText)("particleContainer", &W::particleContainer);
    f("groupParticleCount", &W::groupParticleCount)("particleScale", &W::particleScale);
    f("maxParticleCurrencyAmount", &W::maxParticleCurrencyAmount);
    f("particleBurstStartSpeed", &W::particleBurstStartSpeed)("particleBurstBrakeLerp", &W::particleBurstBrakeLerp);
    f("particleBurstDuration", &W::particleBurstDuration)("particleMoveAcceleration", &W::particleMoveAcceleration);
    f("maxParticleSpeed", &W::maxParticleSpeed)("iconPopSpeed", &W::iconPopSpeed)("iconPopScale", &W::iconPopScale);
    f("textIncreaseDuration", &W::textIncreaseDuration);
}

void CurrencyHudWidget::OnCreate() {
    while (std::ssize(_currencyAddAnimationParticlePool) < groupParticleCount) CreateParticle();
}

void CurrencyHudWidget::CreateParticle() {
    auto& image = engine::Node::Create("CurrencyHudParticle", &particleContainer->node()).Add<engine::Image>();
    image.sprite = currencyIconImage->sprite;
    image.raycastTarget = false;
    image.SetNativeSize();
    // Has to precede the particle's construction, which records the current size as its base.
    image.rect().size *= particleScale;
    auto& particle = _currencyAddAnimationParticlePool.emplace_back(image, particleMoveAcceleration, maxParticleSpeed);
    // The share joins the text target before listeners are told, so TargetAmount is whole again by
    // then: the icon is already inactive and no longer counted there.
    particle.OnMovementFinished.Subscribe(this, [this](int carried) {
        AddCurrencyWithTextAnimation(carried);
        OnCurrencyParticleMovementFinished();
    });
}

int CurrencyHudWidget::CurrencyAmount() const { return engine::ToInt(std::nearbyint(_currencyAmount)); }

// With a text target of 120 and two icons in flight carrying 15 each, the result is 150. Summing
// in double keeps the additions from overflowing an int.
int CurrencyHudWidget::TargetAmount() const {
    double total = _currencyAmountTextTarget;
    for (const CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
        if (particle.IsActive()) total += particle.CarriedCurrency;
    }
    return engine::ToInt(total);
}

void CurrencyHudWidget::SetCurrencyAmount(int currencyAmount) {
    // Hiding an icon this way raises no arrival, so its share is dropped and no event follows.
    for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) particle.SetActive(false);
    _currencyAmount = _currencyAmountTextTarget = currencyAmount;
    WriteAmount();
}

void CurrencyHudWidget::AddCurrencyWithTextAnimation(int addAmount) {
    _currencyIconAnimationFactor = 1;
    _iconPopping = true;
    _currencyAmountTextTarget = engine::ToInt(static_cast<double>(_currencyAmountTextTarget) + addAmount);
    const double gap = _currencyAmountTextTarget - _currencyAmount;
    // The speed comes from the number shown now, so a further amount restarts the full duration
    // for the whole remaining gap. From 100 to 150 in 0.5 seconds it is 100 a second. The lower
    // bound keeps a duration of zero from dividing by zero.
    _currencyAmountTextIncrease = engine::ToInt(std::ceil(gap / std::max(textIncreaseDuration, 1e-6f)));
    if (_currencyAmountTextIncrease == 0) _currencyAmountTextIncrease = -1;  // a small step down rounds up to nothing
}

// Scales the group by the amount. With a maximum of 100 and a group of 20, an amount of 25 takes 5
// icons, 1 rounds up to 1, and 500 is held at 20. An amount of zero or less gives 0, which the
// caller raises to 1.
int CurrencyHudWidget::ParticleCountFor(int addAmount) const {
    if (maxParticleCurrencyAmount < 1) return groupParticleCount;
    const float share = engine::Clamp01(static_cast<float>(addAmount) / maxParticleCurrencyAmount);
    return engine::ToInt(std::ceil(share * groupParticleCount));
}

void CurrencyHudWidget::AddCurrencyWithAnimation(int addAmount, engine::Vec2 popScreenPosition, float extraScale,
                                                 int exactParticleCount) {
    // If the point cannot be converted, the icons start from the local origin instead, and the
    // amount is still delivered.
    const auto start = particleContainer->node().GetOrAdd<engine::UiRect>().TryScreenToLocal(popScreenPosition);
    if (!start) {
        engine::log::Error("Currency Hud Widget, ScreenPointToLocalPointInRectangle failed for position ({}, {})",
                           popScreenPosition.x, popScreenPosition.y);
    }
    // At least one icon flies, because the amount reaches the counter only through arrivals.
    const int count = std::max(1, exactParticleCount != 0 ? exactParticleCount : ParticleCountFor(addAmount));
    int launched = 0, given = 0;
    // Takes idle icons and adds new ones only when the pool runs out, so flights under way are not
    // disturbed. Growing a deque at its end keeps references to its elements valid.
    for (std::size_t i = 0; launched < count; ++i) {
        if (i == _currencyAddAnimationParticlePool.size()) CreateParticle();
        CurrencyHudParticle& particle = _currencyAddAnimationParticlePool[i];
        if (particle.IsActive()) continue;
        const float share = static_cast<float>(++launched) / count;
        // The last icon makes up for what a float cannot hold of a large amount.
        const int cumulative = launched == count ? addAmount : engine::ToInt(std::ceil(addAmount * share));
        particle.SetLocalScale(extraScale);
        // Each icon carries the difference between rounded running totals, so the shares add up
        // exactly. Splitting 10 among 3 gives totals of 4, 7 and 10, and so shares of 4, 3 and 3.
        particle.StartAnimation(cumulative - given, start.value_or(engine::Vec2(0)), engine::Vec2(0),
                                particleBurstStartSpeed, particleBurstBrakeLerp, particleBurstDuration);
        given = cumulative;
    }
}

void CurrencyHudWidget::OnUpdate() {
    // By index, since a listener may launch more icons.
    for (std::size_t i = 0; i < _currencyAddAnimationParticlePool.size(); ++i) {
        _currencyAddAnimationParticlePool[i].Update();
    }
    StepPop();
    StepCount();
}

void CurrencyHudWidget::StepPop() {
    if (!_iconPopping) return;
    // A factor of 1 shows the full iconPopScale and 0 a scale of 1. At an iconPopSpeed of 10 the
    // way down takes a tenth of a second.
    poppedTransform->SetLocalScale(engine::Lerp(1, iconPopScale, _currencyIconAnimationFactor));
    // The frame that finds the factor run out has just put the icon back at its own size, and ends the pop.
    _iconPopping = _currencyIconAnimationFactor > 0;
    _currencyIconAnimationFactor = std::max(0.f, _currencyIconAnimationFactor - iconPopSpeed * engine::Time().delta);
}

void CurrencyHudWidget::StepCount() {
    const double target = _currencyAmountTextTarget;
    if (_currencyAmount == target || engine::Time().delta <= 0) return;
    const double next = _currencyAmount + static_cast<double>(_currencyAmountTextIncrease) * engine::Time().delta;
    // Stops at the target in either direction. From 148 at 100 a second, a frame of 0.05 seconds
    // would reach 153, but a target of 150 holds it there.
    _currencyAmount = _currencyAmount < target ? std::min(next, target) : std::max(next, target);
    WriteAmount();
    if (CurrencyAmount() == _currencyAmountTextTarget) OnCurrencyAddAnimationFinished();
}

// Settles at once. TargetAmount is evaluated before SetCurrencyAmount hides the icons, so what
// they carry is kept.
void CurrencyHudWidget::OnDisable() { SetCurrencyAmount(TargetAmount()); }

void CurrencyHudWidget::WriteAmount() {
    if (currencyAmountText) currencyAmountText->text = std::to_string(CurrencyAmount());
}

}  // namespace widgets
