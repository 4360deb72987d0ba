/*
 * Draws numbers and points from one generator, so each draw changes those that follow.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

namespace engine {

int RandomSource::Int(int min, int end) {
    if (end <= min) return min;
    // The difference is taken in 64 bits, since it can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits_() % count));
}

float RandomSource::Float(float min, float max) {
    // A float holds 24 bits exactly, so the factor stays below 1.
    return min + (max - min) * (static_cast<float>(bits_() >> 40) * 0x1p-24f);
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        // Points outside are drawn again, which keeps the spread even.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomSource& Random() { return Shared<RandomSource>(); }

}  // namespace engine
