/*
 * Shapes progress and interpolates keyed values over time. Eased turns a progress into an eased
 * one, building most eases from a few ease-in functions. Curve::Evaluate finds the two keys around
 * a time and blends their values with the later key's ease. The search needs keys in ascending
 * time: LoadFrom checks this, while Line leaves it to its caller.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Fields.h"

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float SineIn(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float QuartIn(float t) { return t * t * t * t; }
float BackIn(float t) { return t * t * (2.70158f * t - 1.70158f); }

float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float floor) { return QuadIn(t * kSpan - middle) + floor; };
    // Each arc is a parabola with its lowest point at `middle`, and the smallest is the one in
    // play: t = 0.5 gives 1.375, where the second arc wins with 0.765625.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::OutBounce) return BounceOut(t);
    if (ease == Ease::OutElastic) return 1 - std::exp2(-10 * t) * std::cos(t * kHalfTurn * 20 / 3);

    // The others come in threes: in, out, and in and out.
    constexpr float (*kFamilies[])(float) = {SineIn, QuadIn, CubicIn, QuartIn, BackIn};
    // Relies on the enum listing the families in the order of kFamilies: OutQuad gives index 4, so
    // family 1 (QuadIn) and variant 1 (out). OutElastic and OutBounce must return earlier, as they
    // would index past the table.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

void Curve::Key::Describe(Fields<Key>& f) { f("time", &Key::time)("value", &Key::value)("ease", &Key::ease); }

Curve Curve::Line(float time0, float value0, float time1, float value1) { return {{{time0, value0}, {time1, value1}}}; }

void Curve::LoadFrom(const Source& source) {
    Load(keys, source);
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) source.Expected("keys in ascending time");
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`. So the two times around it always differ, and
    // where two keys share a time the second takes over at once, which makes a jump.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = after[-1];
    if (after == keys.end()) return before.value;
    return std::lerp(before.value, after->value, Eased(after->ease, InverseLerp(before.time, after->time, time)));
}

}  // namespace engine
