/*
 * Runs timed changes from one shared list that AdvanceTweens steps through. A Tween is only a weak
 * pointer and a generation number, which Held resolves to the state, or to null once that state
 * has been retired. The constructor takes a spare state or makes one, and the chained calls edit
 * it in place and return an equal handle. Ending a tween just sets a flag, so it can be done from
 * inside callbacks; the sweep at the end of AdvanceTweens then clears the state and makes it a
 * spare.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

struct TweenState {
    Handle target, owner;
    float seconds = 0;
    TweenApply apply;
    TweenCallback begin, onUpdate, onComplete;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Clock clock = Clock::Game;
    int legs = 1;
    bool yoyo = false;
    double elapsed = 0;  // negative during the delay
    std::int64_t madeInFrame = 0;
    std::uint32_t generation = 0;  // how many tweens this state has served before
    bool ended = false;

    bool IsPlaying() const { return !ended && target.Get() && owner.Get(); }

    void Show(double leg, float progress) {
        // Emptied before it is called, so it runs once even if the callback itself completes the
        // tween.
        if (begin) std::exchange(begin, {})();
        // Odd legs of a yoyo run backwards: progress 0.25 on leg 1 shows 0.75.
        const float t = yoyo && std::fmod(leg, 2) == 1 ? 1 - progress : progress;
        apply(curve ? curve->Evaluate(t) : Eased(ease, t));
        // Applying the value may have destroyed the owner, so ask again before calling into it.
        if (onUpdate && owner.Get()) onUpdate();
    }

    void Finish() {
        // Set before any callback runs: one that calls Complete then finds the tween no longer
        // playing and cannot finish it twice.
        ended = true;
        // Shows the exact end of the last leg. For Yoyo(2) that is leg 1 at progress 1, so the
        // value is back at its start. An endless tween counts as being on leg 0.
        Show(std::max(legs - 1, 0), 1);
        if (onComplete && owner.Get()) onComplete();
    }

    void Advance(float delta) {
        constexpr double kRounding = 1e-5;
        elapsed += delta;
        if (elapsed < 0) return;
        // Summed frame times carry rounding errors, and the small tolerance keeps them from
        // costing an extra frame. A length of 0 finishes at the first step after the delay, even
        // for an endless tween, and so never reaches the division below.
        if (seconds <= 0 || (legs != Tween::kForever && elapsed >= double{seconds} * legs - kRounding)) return Finish();
        // With 0.5 seconds a leg, 1.25 elapsed is leg 2 at progress 0.5.
        const double leg = std::floor(elapsed / seconds);
        Show(leg, static_cast<float>(elapsed / seconds - leg));
    }
};

namespace {

/// The tweens that play, in the order they were made, and the states of ended ones, kept for reuse.
struct RunningTweens : std::vector<std::shared_ptr<TweenState>> {
    std::vector<std::shared_ptr<TweenState>> spare;
};

std::shared_ptr<TweenState> Held(const std::weak_ptr<TweenState>& state, std::uint32_t generation) {
    auto held = state.lock();
    // The pointer alone is not enough: states are reused, so it may still lock while the state
    // serves another tween.
    return held && held->generation == generation ? held : nullptr;
}

}  // namespace

std::shared_ptr<TweenState> Tween::Held() const { return engine::Held(state_, generation_); }

namespace {

Tween Edited(Tween tween, const std::shared_ptr<TweenState>& held, FunctionRef<void(TweenState&)> edit) {
    if (held) edit(*held);
    return tween;
}

}  // namespace

Tween::Tween(const Object& target, float seconds, TweenApply apply, TweenCallback begin) {
    auto& tweens = Shared<RunningTweens>();
    std::shared_ptr<TweenState> state;
    if (tweens.spare.empty()) {
        state = std::make_shared<TweenState>();
    } else {
        state = std::move(tweens.spare.back());
        tweens.spare.pop_back();
        // The generation must outlive the reset. Starting again from 0 would let old handles match
        // the new tween.
        const std::uint32_t generation = state->generation;
        *state = TweenState();
        state->generation = generation;
    }
    state->target = state->owner = target.Id();
    state->seconds = seconds;
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    state->madeInFrame = Time().frame;
    state_ = state;
    generation_ = state->generation;
    tweens.push_back(std::move(state));
}

Tween Tween::WithEase(Ease ease) const {
    return Edited(*this, Held(), [&](TweenState& s) { s.ease = ease; });
}

Tween Tween::WithEase(Curve curve) const {
    return Edited(*this, Held(), [&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::After(float delaySeconds) const {
    // Replaces the elapsed time, so calling this on a tween under way starts it over after the
    // delay.
    return Edited(*this, Held(), [&](TweenState& s) { s.elapsed = -delaySeconds; });
}

Tween Tween::OnRealTime() const {
    return Edited(*this, Held(), [](TweenState& s) { s.clock = Clock::Real; });
}

Tween Tween::Repeat(int count) const {
    return Edited(*this, Held(), [&](TweenState& s) { s.legs = count; });
}

Tween Tween::Yoyo(int legs) const {
    return Edited(Repeat(legs), Held(), [](TweenState& s) { s.yoyo = true; });
}

Tween Tween::OwnedBy(const Object* owner) const {
    // There is one owner at a time, and a later OwnedBy, OnUpdate or OnComplete replaces it for
    // both callbacks. The target still ends the tween as well. `owner` must not be null.
    return Edited(*this, Held(), [&](TweenState& s) { s.owner = owner->Id(); });
}

Tween Tween::OnUpdate(const Object* owner, TweenCallback callback) const {
    return Edited(OwnedBy(owner), Held(), [&](TweenState& s) { s.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(const Object* owner, TweenCallback callback) const {
    return Edited(OwnedBy(owner), Held(), [&](TweenState& s) { s.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const auto state = Held();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (const auto state = Held()) state->ended = true;
}

void Tween::Complete() const {
    if (IsPlaying()) Held()->Finish();
}

Tween::Awaiter::Awaiter(std::weak_ptr<TweenState> state, std::uint32_t generation)
    : state_(std::move(state)), generation_(generation) {
    // The condition holds a pointer to this awaiter, which therefore must stay where it is. A
    // state that is gone or reused counts as ended.
    wait_.condition = [this] {
        const auto held = Held();
        return !held || !held->IsPlaying();
    };
}

std::shared_ptr<TweenState> Tween::Awaiter::Held() const { return engine::Held(state_, generation_); }

Tween::Awaiter::~Awaiter() {
    // After a normal end this changes nothing, since the state has ended or no longer matches the
    // generation.
    if (const auto state = Held()) state->ended = true;
}

Tween TweenValue(const Object& owner, float from, float to, float seconds, InlineFunction<void(float)> set) {
    return {owner, seconds, [from, to, set = std::move(set)](float t) { set(std::lerp(from, to, t)); }};
}

/// Reads the field's start at the tween's first step, which comes right after its beginning.
template <class Value, class Mix>
Tween TweenFromField(const Object& target, Value& field, Value to, float seconds, Mix mix) {
    // The field is captured by reference, so it must live as long as `target`. `from` stays inside
    // the closure between steps, which is why the lambda is mutable.
    return {target, seconds, [&field, to, mix, from = std::optional<Value>()](float t) mutable {
                if (!from) from = field;
                field = mix(*from, to, t);
            }};
}

Tween TweenField(const Object& target, float& field, float to, float seconds) {
    return TweenFromField(target, field, to, seconds, [](float a, float b, float t) { return std::lerp(a, b, t); });
}

Tween TweenField(const Object& target, Color& field, Color to, float seconds) {
    return TweenFromField(target, field, to, seconds, [](Color a, Color b, float t) { return Lerp(a, b, t); });
}

void Object::KillTweens() {
    // Only marks them, so the list keeps its shape and this can be called while AdvanceTweens is
    // walking it.
    for (const auto& tween : Shared<RunningTweens>()) tween->ended |= tween->target == id_ || tween->owner == id_;
}

void KillAllTweens() {
    for (const auto& tween : Shared<RunningTweens>()) tween->ended = true;
}

void AdvanceTweens() {
    auto& tweens = Shared<RunningTweens>();
    const FrameClock& time = Time();
    // Callbacks may start tweens, which grows the list. The index survives a reallocation, the
    // count leaves newcomers for a later frame, and `tween` stays valid because each state has its
    // own allocation.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // Asked for each tween in turn, since an earlier one in this loop may have ended it. A
        // tween made this frame takes its first step in the next.
        if (!tween.IsPlaying() || tween.madeInFrame == time.frame) continue;
        log::Guard([&] { tween.Advance(time.Delta(tween.clock)); });
    }
    std::size_t kept = 0;
    for (std::shared_ptr<TweenState>& tween : tweens) {
        if (tween->IsPlaying()) {
            // Closes the gaps while keeping the order. Until the first gap this moves a pointer
            // onto itself, which leaves a shared_ptr unchanged.
            tweens[kept++] = std::move(tween);
            continue;
        }
        // Its captures go now, and handles to it read as ended from here on.
        tween->apply = {};
        tween->begin = tween->onUpdate = tween->onComplete = {};
        ++tween->generation;
        tweens.spare.push_back(std::move(tween));
    }
    tweens.resize(kept);
}

}  // namespace engine
