#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

/// A stream of random numbers that one seed repeats exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : bits_(seed) {}

    /// From `min` up to but not including `end`; `min` when the range is empty.
    int Int(int min, int end);
    float Float(float min = 0, float max = 1);
    std::uint64_t Bits() { return bits_(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    std::mt19937_64 bits_;
};

/// The app's stream. Purely visual randomness uses a source of its own, so that drawing never changes the game.
RandomSource& Random();

}  // namespace engine
