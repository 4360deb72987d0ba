#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A place on a spline, in the world. `right` is level.
struct SplineSample {
    Vec3 position{0};
    Vec3 forward = kForward;
    Vec3 right = kRight;
    Vec3 up = kUp;
    double percent = 0;
};

/// A smooth curve through points in its node's space; it moves with the node, and works on a template too. A percent
/// is the share of its length, 0..1, and is clamped.
class Spline : public Component {
public:
    bool linear = false;  // straight between the points
    /// The directions at its two ends; by default, those of the first and last stretch.
    std::optional<Vec3> startDirection, endDirection;

    static void Describe(Fields<Spline>& f);

    /// "points" in assets.
    const std::vector<Vec3>& Points() const { return points_; }
    void SetPoints(std::vector<Vec3> points);
    void SetPoint(int index, Vec3 point);
    void AddPoint(Vec3 point);

    SplineSample Evaluate(double percent) const;
    float Length(double from = 0, double to = 1) const;
    /// The percent reached `distance` further on; exactly 1 at or past the end.
    double Travel(double from, float distance) const;
    /// The nearest place to a point in the world.
    SplineSample Project(Vec3 point) const;

private:
    /// A place on the curve, in the node's space.
    struct Station {
        Vec3 position;
        Vec3 direction;
        double distance;  // from the start
    };

    Vec3 DirectionAt(std::size_t point) const;
    const std::vector<Station>& Stations() const;

    std::vector<Vec3> points_;
    mutable std::vector<Station> stations_;  // empty until needed
};

}  // namespace engine
