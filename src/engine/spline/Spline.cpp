/*
 * Turns control points into a chain of stations joined by short straight pieces, and answers
 * questions of place and length from it. Stations builds the chain in the node's space on first
 * use and keeps it until a change of points empties it. The queries convert between that space and
 * the world. Project finds a distance along the chain and hands it to Evaluate as a percent, so
 * both give their samples in the same way.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <limits>

namespace engine {

void Spline::Describe(Fields<Spline>& f) {
    f("points", &Spline::points_)("linear", &Spline::linear);
    f("startDirection", &Spline::startDirection)("endDirection", &Spline::endDirection);
}

void Spline::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    stations_.clear();
}

void Spline::SetPoint(int index, Vec3 point) {
    // at() throws for an index out of range, a negative one included, and the stations are then
    // left as they were.
    points_.at(index) = point;
    stations_.clear();
}

void Spline::AddPoint(Vec3 point) {
    points_.push_back(point);
    stations_.clear();
}

Vec3 Spline::DirectionAt(std::size_t point) const {
    const bool first = point == 0, last = point + 1 == points_.size();
    if (first && startDirection) return Normalized(*startDirection);
    if (last && endDirection) return Normalized(*endDirection);
    // Unit directions are added, so the lengths of the two stretches do not matter: coming in
    // along x and leaving along z gives the diagonal, about (0.71, 0, 0.71). An end has one
    // stretch and takes its direction.
    const Vec3 in = first ? Vec3(0) : Normalized(points_[point] - points_[point - 1]);
    const Vec3 out = last ? Vec3(0) : Normalized(points_[point + 1] - points_[point]);
    return Normalized(in + out);
}

const std::vector<Spline::Station>& Spline::Stations() const {
    if (!stations_.empty()) return stations_;
    const auto add = [this](Vec3 position, Vec3 direction) {
        const double distance = stations_.empty() ? 0 : stations_.back().distance + glm::distance(stations_.back().position, position);
        stations_.push_back({position, direction, distance});
    };
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec3 a = points_[i], b = points_[i + 1], chord = Normalized(b - a);
        const Vec3 leaving = linear ? chord : DirectionAt(i), arriving = linear ? chord : DirectionAt(i + 1);
        const float bend = Angle(leaving, chord) + Angle(chord, arriving);
        // About one step per degree of turn: 20 degrees off the chord at both ends gives 40 steps,
        // and a straight stretch gets 1.
        const int steps = std::clamp(static_cast<int>(bend), 1, 90);
        // Tangents of this length make a symmetric bend a circular arc, very nearly.
        const float reach = glm::distance(a, b) / std::pow(std::cos(glm::radians(Angle(leaving, arriving) / 4)), 2.f);
        const Vec3 c1 = leaving * reach;
        const Vec3 c2 = 3.f * (b - a) - (2.f * leaving + arriving) * reach;
        const Vec3 c3 = 2.f * (a - b) + (leaving + arriving) * reach;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            add(a + t * (c1 + t * (c2 + t * c3)), Normalized(c1 + t * (2.f * c2 + 3 * t * c3)));
        }
        // The end is added exactly, not computed at t = 1. The next stretch adds the same place
        // again at the same distance, so where `linear` gives the two different directions, the
        // corner stays sharp.
        add(b, arriving);
    }
    while (stations_.size() < 2) add(points_.empty() ? Vec3(0) : points_[0], kForward);
    return stations_;
}

SplineSample Spline::Evaluate(double percent) const {
    const std::vector<Station>& stations = Stations();
    // NaN fails the comparison and so becomes 0 too.
    percent = percent > 0 ? std::min(percent, 1.) : 0;
    const double distance = percent * stations.back().distance;
    // The first and last stations are left out of the search, so both neighbours exist. With
    // distances 0, 2, 2, 5, a distance of 2 finds the pair 2 and 5 with t = 0: at a joint the
    // later stretch counts.
    const auto after = std::ranges::upper_bound(stations.begin() + 1, stations.end() - 1, distance, {}, &Station::distance);
    const Station &a = after[-1], &b = *after;
    const float t = b.distance > a.distance ? static_cast<float>((distance - a.distance) / (b.distance - a.distance)) : 0;

    const Quat frame = LookRotation(node().DirectionToWorld(Lerp(a.direction, b.direction, t)));
    return {node().PointToWorld(Lerp(a.position, b.position, t)), frame * kForward, frame * kRight, frame * kUp, percent};
}

float Spline::Length(double from, double to) const {
    const double share = std::abs(std::clamp(to, 0., 1.) - std::clamp(from, 0., 1.));
    return static_cast<float>(share * Stations().back().distance) * node().WorldScale().z;
}

double Spline::Travel(double from, float distance) const {
    // This also covers a spline of no length. Otherwise, with length 10, going 5 on from 0.25
    // gives 0.75, and a negative distance goes back as far as 0.
    if (distance >= Length(from, 1)) return 1;
    return Length() > 0 ? std::clamp(from + double{distance} / Length(), 0., 1.) : 0;
}

SplineSample Spline::Project(Vec3 point) const {
    const std::vector<Station>& stations = Stations();
    const Vec3 local = node().PointToLocal(point);
    float nearest = std::numeric_limits<float>::max();
    double distance = 0;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station &a = stations[i - 1], &b = stations[i];
        // Measured square to the curve at both ends, so that a point beside a bend finds its own place on it.
        const float past = glm::dot(local - a.position, a.direction), before = glm::dot(b.position - local, b.direction);
        // 3 past one end and 1 before the other gives 0.75. Two stations at one place with one
        // direction add up to 0, which must not be divided by.
        const float t = past + before > 0 ? Clamp01(past / (past + before)) : 0;
        const float gap = glm::distance(local, Lerp(a.position, b.position, t));
        if (gap < nearest) {
            nearest = gap;
            distance = std::lerp(a.distance, b.distance, double{t});
        }
    }
    // A distance above 0 means that the whole length is above 0 as well, so the division holds.
    return Evaluate(distance > 0 ? distance / stations.back().distance : 0);
}

}  // namespace engine
