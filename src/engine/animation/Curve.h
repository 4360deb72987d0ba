#pragma once

#include <optional>
#include <vector>

#include "engine/core/Type.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0..1 to 0..1; some eases overshoot on the way.
float Eased(Ease ease, float t);

/// A function of time through keys. In assets: `[[0, 0], [0.5, 1, "OutQuad"], [1, 0]]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // of the stretch that ends at this key

        static void Describe(Fields<Key>& f);
    };

    std::vector<Key> keys;  // in ascending time

    static Curve Line(float time0, float value0, float time1, float value1);
    void LoadFrom(const Source& source);
    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
