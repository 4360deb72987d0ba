#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

struct TweenState {
    Handle target, owner;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> begin, onUpdate, onComplete;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Clock clock = Clock::Game;
    int legs = 1;
    bool yoyo = false;
    double elapsed = 0;  // negative during the delay
    std::int64_t madeInFrame = 0;
    bool ended = false;

    bool IsPlaying() const { return !ended && target.Get() && owner.Get(); }

    void Show(double leg, float progress) {
        if (begin) std::exchange(begin, {})();
        const float t = yoyo && std::fmod(leg, 2) == 1 ? 1 - progress : progress;
        apply(curve ? curve->Evaluate(t) : Eased(ease, t));
        if (onUpdate && owner.Get()) onUpdate();
    }

    void Finish() {
        ended = true;
        Show(std::max(legs - 1, 0), 1);
        if (onComplete && owner.Get()) onComplete();
    }

    void Advance(float delta) {
        constexpr double kRounding = 1e-5;
        elapsed += delta;
        if (elapsed < 0) return;
        if (seconds <= 0 || (legs != Tween::kForever && elapsed >= double{seconds} * legs - kRounding)) return Finish();
        const double leg = std::floor(elapsed / seconds);
        Show(leg, static_cast<float>(elapsed / seconds - leg));
    }
};

namespace {

struct RunningTweens : std::vector<std::shared_ptr<TweenState>> {};

Tween Edited(Tween tween, const std::weak_ptr<TweenState>& state, FunctionRef<void(TweenState&)> edit) {
    if (const auto held = state.lock()) edit(*held);
    return tween;
}

}  // namespace

Tween::Tween(const Object& target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = state->owner = target.Id();
    state->seconds = seconds;
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    state->madeInFrame = Time().frame;
    state_ = state;
    Shared<RunningTweens>().push_back(std::move(state));
}

Tween Tween::WithEase(Ease ease) const {
    return Edited(*this, state_, [&](TweenState& s) { s.ease = ease; });
}

Tween Tween::WithEase(Curve curve) const {
    return Edited(*this, state_, [&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::After(float delaySeconds) const {
    return Edited(*this, state_, [&](TweenState& s) { s.elapsed = -delaySeconds; });
}

Tween Tween::OnRealTime() const {
    return Edited(*this, state_, [](TweenState& s) { s.clock = Clock::Real; });
}

Tween Tween::Repeat(int count) const {
    return Edited(*this, state_, [&](TweenState& s) { s.legs = count; });
}

Tween Tween::Yoyo(int legs) const {
    return Edited(Repeat(legs), state_, [](TweenState& s) { s.yoyo = true; });
}

Tween Tween::OwnedBy(const Object* owner) const {
    return Edited(*this, state_, [&](TweenState& s) { s.owner = owner->Id(); });
}

Tween Tween::OnUpdate(const Object* owner, std::function<void()> callback) const {
    return Edited(OwnedBy(owner), state_, [&](TweenState& s) { s.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    return Edited(OwnedBy(owner), state_, [&](TweenState& s) { s.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->ended = true;
}

void Tween::Complete() const {
    if (IsPlaying()) state_.lock()->Finish();
}

Tween::Awaiter::Awaiter(std::weak_ptr<TweenState> state) : state_(std::move(state)) {
    wait_.condition = [this] {
        const auto held = state_.lock();
        return !held || !held->IsPlaying();
    };
}

Tween::Awaiter::~Awaiter() {
    if (const auto state = state_.lock()) state->ended = true;
}

Tween TweenValue(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return {owner, seconds, [from, to, set = std::move(set)](float t) { set(std::lerp(from, to, t)); }};
}

Tween TweenField(const Object& target, float& field, float to, float seconds) {
    const auto from = std::make_shared<float>();
    return {target, seconds, [&field, from, to](float t) { field = std::lerp(*from, to, t); },
            [&field, from] { *from = field; }};
}

Tween TweenField(const Object& target, Color& field, Color to, float seconds) {
    const auto from = std::make_shared<Color>();
    return {target, seconds, [&field, from, to](float t) { field = Lerp(*from, to, t); },
            [&field, from] { *from = field; }};
}

void Object::KillTweens() {
    for (const auto& tween : Shared<RunningTweens>()) tween->ended |= tween->target == id_ || tween->owner == id_;
}

void KillAllTweens() {
    for (const auto& tween : Shared<RunningTweens>()) tween->ended = true;
}

void AdvanceTweens() {
    auto& tweens = Shared<RunningTweens>();
    const FrameClock& time = Time();
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.IsPlaying() || tween.madeInFrame == time.frame) continue;
        log::Guard([&] { tween.Advance(time.Delta(tween.clock)); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace engine
