/*
 * Turns a shape's description into a triangle mesh. Each kind of shape emits loose triangles
 * through one common routine, which drops slivers, settles the winding and records the current
 * paint; round kinds first build a profile and revolve it, and prisms extrude an outline. A last
 * pass over all the triangles applies the taper, flat normals and vertical colour blend, then
 * welds equal corners into an indexed mesh. The number of sides follows from the size on a
 * piecewise curve and shrinks with the requested fineness, which also decides whether small
 * roundings are kept.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <map>

#include "engine/core/Fields.h"
#include "engine/render/Outline.h"

namespace engine {
namespace {

// Sizes are raised to this, so that half_ is never zero where it is divided by.
constexpr float kThinnest = 1e-4f;

/// (sin, cos): 0 degrees is the second axis, 90 the first.
Vec2 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// Interpolates between the steps of the table: a diameter of 0.2 lies halfway from 0.1 to 0.3 and
// gives 7 sides.
float SidesForDiameter(float diameter) {
    constexpr Vec2 kSteps[] = {{0.02f, 4}, {0.1f, 6}, {0.3f, 8}, {0.6f, 10}, {1, 12}, {3, 16}};
    std::size_t i = 1;
    while (i + 1 < std::size(kSteps) && diameter > kSteps[i].x) ++i;
    return Lerp(kSteps[i - 1].y, kSteps[i].y, InverseLerp(kSteps[i - 1].x, kSteps[i].x, diameter));
}

/// Lays a shape out as loose triangles, then bends, paints and welds them.
class Tessellator {
public:
    // Keeps a reference to the shape, which must outlive the tessellator. `scale` only affects how
    // much detail is chosen; the mesh stays in the shape's own units.
    Tessellator(const Shape& shape, float scale, float fineness)
        : shape_(shape), half_(glm::max(glm::abs(shape.size), kThinnest) / 2.f), scale_(scale), fineness_(fineness) {}

    // Call it once per object, since faces_ is added to and never cleared.
    Mesh Build() {
        switch (shape_.kind) {
            case Shape::Kind::Box: Box(); break;
            case Shape::Kind::Sphere: Sphere(); break;
            case Shape::Kind::Capsule: Capsule(); break;
            case Shape::Kind::Cylinder: Cylinder(); break;
            case Shape::Kind::Cone: Cone(); break;
            case Shape::Kind::Torus: Torus(); break;
            case Shape::Kind::Disc: Disc(); break;
            case Shape::Kind::Lathe: Lathe(); break;
            case Shape::Kind::Prism: Prism(PlanePoints()); break;
            case Shape::Kind::Star: Prism(StarPoints()); break;
            case Shape::Kind::Tube: Tube(); break;
        }
        return Finish();
    }

private:
    struct Corner {
        Vec3 position, normal;
    };
    struct Face {
        std::array<Corner, 3> corners;
        Color color;
    };
    using Profile = std::vector<OutlinePoint>;

    static Vec3 AreaNormal(const std::array<Corner, 3>& c) {
        return glm::cross(c[1].position - c[0].position, c[2].position - c[0].position);
    }

    /// In either order: it faces the way its normals do.
    void Triangle(const Corner& a, const Corner& b, const Corner& c) {
        Face face{{a, b, c}, paint_};
        const Vec3 normal = AreaNormal(face.corners);
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const float longest = std::max(glm::dot(ab, ab), glm::dot(ac, ac));
        // Drops triangles without area, relative to their size. The builders count on this: they
        // emit quads that collapse at poles, tips and unrounded edges without checking.
        if (glm::length(normal) <= 1e-5f * longest) return;
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) std::swap(face.corners[1], face.corners[2]);
        faces_.push_back(face);
    }

    void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Sets the paint for the triangles that follow, until the next call. Bands win where a shape
    // has both; without either the paint stays as it was.
    void PaintCell(int side, int band) {
        if (!shape_.stripes.empty()) paint_ = shape_.stripes[side % shape_.stripes.size()];
        if (!shape_.bands.empty()) paint_ = shape_.bands[band % shape_.bands.size()];
    }

    /// A count that the author chose is only thinned where it stands for a smooth curve.
    int Steps(int chosen, float diameter, float share, int fewest) const {
        // Stripes, bands and flat facets show each side, so dropping sides at low fineness would
        // visibly change the pattern.
        const bool patterned = !shape_.stripes.empty() || !shape_.bands.empty() || shape_.flat;
        const float near = SidesForDiameter(diameter * scale_);
        const float seen = patterned ? near : SidesForDiameter(diameter * scale_ * fineness_);
        if (chosen == 0) return std::max(fewest, ToInt(seen * share + 0.5f));
        const int floor = std::min(chosen, ToInt(6 * share));
        // Thins the chosen count in the proportion by which an automatic one would shrink. 24
        // sides at a scaled diameter of 3 and a fineness of 0.1 become 24 * 8 / 16 = 12, and a
        // full circle keeps at least 6 unless fewer were chosen.
        return std::max({floor, std::min(fewest, 3), ToInt(static_cast<float>(chosen) * seen / near + 0.5f)});
    }

    int Sides(float diameter) const {
        const int sides = Steps(shape_.sides, diameter, 1, 4);
        // An automatic count is rounded up to a multiple of the stripes, so that the pattern
        // closes around the shape: 16 sides with 3 stripes become 18.
        const int pattern = shape_.sides == 0 ? std::max<int>(1, shape_.stripes.size()) : 1;
        return (sides + pattern - 1) / pattern * pattern;
    }

    float Diameter() const { return 2 * std::max(half_.x, half_.z); }
    float ArcSpan() const { return shape_.arc.y - shape_.arc.x; }
    // The sides that fall on the arc: 16 sides over 90 degrees give 4. The 0.01 keeps a rounding
    // error from adding a step.
    int ArcSteps(int sides) const { return std::max(1, ToInt(std::ceil(sides * std::abs(ArcSpan()) / 360 - 0.01f))); }
    Vec2 ArcBearing(int step, int steps) const { return Bearing(shape_.arc.x + ArcSpan() * step / steps); }

    void Box() {
        const float radius = std::min({shape_.round, half_.x, half_.y, half_.z});
        const float seen = radius * scale_ * fineness_;
        // With rings unset, the apparent radius decides between a curve and a bevel. A chosen
        // count above 1 asks for the curve, but only at full fineness.
        const bool smooth = shape_.rings == 0 ? seen >= 0.12f : shape_.rings > 1 && fineness_ >= 1;
        if (radius <= 0 || (fineness_ < 1 && seen < 0.025f)) return GridBox(0);
        smooth ? GridBox(radius) : BevelledBox(radius);
    }

    /// Each face is a grid whose border is wrapped halfway round the edges.
    void GridBox(float radius) {
        const Vec3 core = half_ - radius;
        for (int face = 0; face < 6; ++face) {
            const int w = face % 3, u = (w + 1) % 3, v = (w + 2) % 3;
            const auto corner = [&](int i, int j) {
                // The outer two of the four grid lines start at the same place as their inner
                // neighbours and are moved apart only by their leaning normals. With a radius of 0
                // the border cells therefore collapse and are dropped, which leaves two triangles
                // a face.
                constexpr float kSide[] = {-1, -1, 1, 1}, kLean[] = {-1, 0, 0, 1};
                Vec3 sign, normal;
                sign[w] = normal[w] = face < 3 ? 1 : -1;
                sign[u] = kSide[i], sign[v] = kSide[j];
                normal[u] = kLean[i], normal[v] = kLean[j];
                normal = Normalized(normal);
                return Corner{core * sign + normal * radius, normal};
            };
            for (int cell = 0; cell < 9; ++cell) {
                const int i = cell % 3, j = cell / 3;
                Quad(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1));
            }
        }
    }

    // Each of the 8 corners has three points, one on each face that meets there. A triangle joins
    // them, and quads fill the 12 edges and 6 faces, for 44 triangles against the 108 of a rounded
    // grid.
    void BevelledBox(float radius) {
        const auto corner = [&](Vec3 sign, int axis) {
            Vec3 normal{0};
            normal[axis] = sign[axis];
            // A flat bevel as wide as the radius would cut deeper than the curve it stands for.
            return Corner{(half_ - radius * 0.7f) * sign + normal * radius * 0.7f, normal};
        };
        for (int bits = 0; bits < 8; ++bits) {
            const Vec3 sign{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
            Triangle(corner(sign, 0), corner(sign, 1), corner(sign, 2));
            for (int w = 0; w < 3; ++w) {
                const int u = (w + 1) % 3, v = (w + 2) % 3;
                const auto across = [](Vec3 from, int axis) { return from[axis] = -from[axis], from; };
                // Each edge is reached from both of its ends and each face from four corners. The
                // sign tests here and below let just one of them emit the quad.
                if (sign[w] > 0) {
                    Quad(corner(sign, u), corner(sign, v), corner(across(sign, w), v), corner(across(sign, w), u));
                }
                if (sign[u] > 0 && sign[v] > 0) {
                    Quad(corner(sign, w), corner(across(sign, u), w), corner(across(across(sign, u), v), w),
                         corner(across(sign, v), w));
                }
            }
        }
    }

    /// Turns a profile of (radius, y) about y; `squash` is the depth as a share of the width.
    void Revolve(const Profile& profile, int sides, float squash, int firstBand = 0) {
        // Corners at `steps` are computed anew and not wrapped to step 0. On a full turn it is the
        // rounding in Finish() that joins them.
        const int steps = ArcSteps(sides);
        const auto corner = [&](const OutlinePoint& p, int step) {
            const Vec2 out = ArcBearing(step, steps);
            return Corner{{out.x * p.position.x, p.position.y, out.y * p.position.x * squash},
                          Normalized(Vec3(out.x * p.normal.x, p.normal.y, out.y * p.normal.x / squash))};
        };
        // The distinct points of the profile, which serve both to count the bands and as the
        // outline of the cut faces.
        std::vector<Vec2> section{profile[0].position};
        for (std::size_t i = 1; i < profile.size(); ++i) {
            const OutlinePoint &low = profile[i - 1], &high = profile[i];
            // A point may be repeated with another normal to make a hard edge. The pair has no
            // surface between it and must not use up a band.
            if (glm::distance(low.position, high.position) < 1e-6f) continue;
            for (int step = 0; step < steps; ++step) {
                PaintCell(step, std::max(0, firstBand + static_cast<int>(section.size()) - 1));
                Quad(corner(low, step), corner(low, step + 1), corner(high, step + 1), corner(high, step));
            }
            section.push_back(high.position);
        }
        // An arc short of a full turn leaves the solid open at both ends, so each cut is filled
        // with the profile's outline, in the paint of the last cell.
        if (std::abs(ArcSpan()) >= 360) return;
        for (const auto& triangle : Triangulate(section)) {
            for (int end : {0, steps}) {
                // The sign makes each cut face away from the sweep. An arc from 0 to 90 degrees
                // starts at +z and turns toward +x, so its first cut faces -x.
                const Vec2 out = ArcBearing(end, steps) * ((end == 0) == (ArcSpan() > 0) ? -1.f : 1.f);
                const auto on = [&](int i) { return Corner{corner({section[i]}, end).position, {out.y, 0, -out.x}}; };
                Triangle(on(triangle[0]), on(triangle[1]), on(triangle[2]));
            }
        }
    }

    /// Closes both ends with flat caps first.
    void RevolveSolid(Profile profile, int sides, float squash) {
        const Vec2 bottom = profile.front().position, top = profile.back().position;
        // The end points are inserted a second time with vertical normals, which gives a crisp rim
        // between cap and side. An end that is already on the axis yields a cap of no size, which
        // Revolve() skips.
        profile.insert(profile.begin(), {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}});
        profile.insert(profile.end(), {{top, {0, 1}}, {{0, top.y}, {0, 1}}});
        // Starting at -1 gives the bottom cap the same band as the wall above it. A cylinder's cap
        // and wall both get band 0, and its top cap gets band 1.
        Revolve(profile, sides, squash, bottom.x > 0 ? -1 : 0);
    }

    void RevolveToSize(Profile profile) { RevolveSolid(std::move(profile), Sides(Diameter()), half_.z / half_.x); }

    /// Adds part of an ellipse; latitudes run from -90 at its bottom to 90 at its top.
    static void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
        for (int i = 0; i <= steps; ++i) {
            const Vec2 bearing = Bearing(90 - (from + (to - from) * i / steps));
            // Sine leaves a tiny residue at the poles. It is snapped to zero so that the end lies
            // exactly on the axis and RevolveSolid() does not take it for an open end.
            const Vec2 out{std::abs(bearing.x) < 1e-5f ? 0 : bearing.x, bearing.y};
            profile.push_back({center + out * radii, Normalized(out / radii)});
        }
    }

    void Sphere() {
        // The slice is a share of the height, not of the angle: 0.5 is the equator and 0.75 is
        // latitude 30.
        const auto latitude = [](float share) { return glm::degrees(std::asin(Clamp01(share) * 2 - 1)); };
        const float from = latitude(shape_.slice.x), to = latitude(shape_.slice.y);
        const int whole = std::max(3, Sides(Diameter()) / 2);
        // Without a chosen count, a part of a sphere gets its part of the rings. With 16 sides a
        // whole one has 8, and the upper half 4.
        const int rings = shape_.rings ? Steps(shape_.rings, Diameter(), 0.5f, 2)
                                       : std::max(2, ToInt(std::ceil(whole * (to - from) / 180 - 0.01f)));
        Profile profile;
        AddArc(profile, {0, 0}, {half_.x, half_.y}, from, to, rings);
        RevolveToSize(std::move(profile));
    }

    void Capsule() {
        // The domes are never taller than half the capsule. When they take up all of its height
        // their equators coincide, and the doubled point is skipped.
        const Vec2 radii{half_.x, std::min(half_.y, std::min(half_.x, half_.z))};
        const int steps = shape_.rings ? std::max(1, shape_.rings / 2) : std::max(2, Sides(Diameter()) / 4);
        Profile profile;
        AddArc(profile, {0, radii.y - half_.y}, radii, -90, 0, steps);
        AddArc(profile, {0, half_.y - radii.y}, radii, 0, 90, steps);
        RevolveToSize(std::move(profile));
    }

    void Cylinder() {
        const float radius = std::min({shape_.round, half_.x, half_.y});
        if (radius <= 0 || (fineness_ < 1 && radius * scale_ * fineness_ < 0.02f)) {
            return RevolveToSize({{{half_.x, -half_.y}, {1, 0}}, {{half_.x, half_.y}, {1, 0}}});
        }
        Profile profile;
        // One step for the quarter turn makes a single bevel, but the normals at its two ends
        // point down and outward, so it is shaded as a curve.
        AddArc(profile, {half_.x - radius, radius - half_.y}, Vec2(radius), -90, 0, 1);
        AddArc(profile, {half_.x - radius, half_.y - radius}, Vec2(radius), 0, 90, 1);
        RevolveToSize(std::move(profile));
    }

    void Cone() {
        // At right angles to the side, which runs from (x, -y) to (0, y): (-x, 2y) times (2y, x)
        // is 0.
        const Vec2 normal = Normalized(Vec2(2 * half_.y, half_.x));
        RevolveToSize({{{half_.x, -half_.y}, normal}, {{0, half_.y}, normal}});
    }

    void Torus() {
        // At most half the outer radius, so that the tube cannot reach past the axis.
        const float tube = std::min(half_.y, half_.x / 2);
        const int rings = shape_.rings ? std::max(3, shape_.rings) : std::clamp(Steps(0, 2 * tube, 0.7f, 3), 3, 6);
        Profile profile;
        AddArc(profile, {half_.x - tube, 0}, {tube, half_.y}, 0, 360, rings);
        // The profile is a closed loop, so it has no ends for RevolveSolid() to cap.
        Revolve(profile, Sides(Diameter()), half_.z / half_.x);
    }

    void Disc() {
        // A disc stands in the xy plane, so its diameter comes from x and y and not from
        // Diameter(), which uses x and z.
        const int steps = ArcSteps(Sides(2 * std::max(half_.x, half_.y)));
        const auto rim = [&](int step) { return Corner{Vec3(ArcBearing(step, steps) * Vec2(half_), 0), kForward}; };
        for (int step = 0; step < steps; ++step) {
            PaintCell(step, 0);
            Triangle({Vec3(0), kForward}, rim(step), rim(step + 1));
        }
    }

    std::vector<Vec2> PlanePoints() const {
        std::vector<Vec2> points;
        // Points are in shares of the full size, so an x of 0.5 is the rim. Their z is dropped.
        for (const Vec3& point : shape_.points) points.emplace_back(point * shape_.size);
        return points;
    }

    void Lathe() {
        std::vector<Vec2> points = PlanePoints();
        // RevolveSolid() takes the first point as the bottom, so a profile drawn from the top down
        // is turned round. There must be at least one point.
        if (points.front().y > points.back().y && points.front().x == 0 && points.back().x == 0) {
            std::ranges::reverse(points);
        }
        const int sides = Sides(2 * std::ranges::max(points, {}, &Vec2::x).x);
        const Profile profile = WithNormals(points, false);
        const float squash = half_.z / half_.x;
        points.front() == points.back() ? Revolve(profile, sides, squash) : RevolveSolid(profile, sides, squash);
    }

    std::vector<Vec2> StarPoints() const {
        const int count = 2 * (shape_.sides ? std::max(2, shape_.sides) : 5);
        std::vector<Vec2> points;
        for (int i = 0; i < count; ++i) {
            // Even points are the tips, the first of them straight up, and odd ones are drawn in
            // by `inner`.
            points.push_back(Bearing(360.f * i / count) * Vec2(half_) * (i % 2 ? shape_.inner : 1));
        }
        return points;
    }

    /// Each point moved inward, so that the edges move by `distance`.
    static std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
        std::vector<Vec2> inset;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
            const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
            // Scales the corner's shift so that both edges move by the full distance: a right
            // angle moves by (1, 1) times it. The floor of 0.4 keeps sharp tips from shooting
            // inward, to about 2.2 times the distance at most.
            const Vec2 along = (in + out) / std::max(0.4f, 1 + glm::dot(in, out));
            inset.push_back(outline[i] + Vec2(-along.y, along.x) * distance);
        }
        return inset;
    }

    void Prism(std::vector<Vec2> outline) {
        // Inset() moves points to the left of the direction of travel, which is inward only for a
        // counterclockwise outline.
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        const float front = shape_.depth / 2;
        // At most half the depth, so that the bevels of front and back do not cross. A bevel too
        // small to notice is left out at low fineness.
        const float bevel =
            fineness_ < 1 && shape_.round * scale_ * fineness_ < 0.02f ? 0 : std::min(shape_.round, front);
        const std::vector<Vec2> inset = Inset(outline, bevel);
        const Profile rim = WithNormals(outline, true);
        Vec2 middle{0};
        for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());

        std::size_t edge = 0;
        for (std::size_t i = 1; i < rim.size(); ++i) {
            const OutlinePoint &a = rim[i - 1], &b = rim[i];
            // The rim can hold a point twice with different normals, so `edge` follows the
            // matching index in the outline. It only moves forward, so both must run in the same
            // order.
            if (a.position == b.position) continue;
            while (edge + 1 < outline.size() && outline[edge] != a.position) ++edge;
            const auto wall = [&](const OutlinePoint& p, float side) {
                return Corner{Vec3(p.position, side * (front - bevel)), Vec3(p.normal, 0)};
            };
            Quad(wall(a, -1), wall(b, -1), wall(b, 1), wall(a, 1));
            for (float side : {-1.f, 1.f}) {
                const auto lip = [&](const OutlinePoint& p, std::size_t index) {
                    return Corner{Vec3(inset[index % inset.size()], side * front),
                                  Normalized(Vec3(p.normal * (shape_.puff > 0 ? 0.7f : 0.f), side))};
                };
                if (bevel > 0) Quad(wall(a, side), wall(b, side), lip(b, edge + 1), lip(a, edge));
                // With a puff, each side is a fan from the average of the points, so every edge
                // should be in plain view of that middle.
                const Corner peak{Vec3(middle, side * (front + shape_.puff)), kForward * side};
                if (shape_.puff > 0) Triangle(lip(a, edge), lip(b, edge + 1), peak);
            }
        }
        if (shape_.puff > 0) return;
        for (const auto& triangle : Triangulate(inset)) {
            for (float side : {1.f, -1.f}) {
                const auto on = [&](int i) { return Corner{Vec3(inset[triangle[i]], side * front), kForward * side}; };
                // Without depth, front and back would lie in the same plane, so only the front is
                // made.
                if (side > 0 || front > 0) Triangle(on(0), on(1), on(2));
            }
        }
    }

    void Tube() {
        const std::vector<Vec3>& path = shape_.points;
        // `last` is a divisor below, so a path needs at least two points. They are used as they
        // are, and size.x is only the thickness.
        const int last = static_cast<int>(path.size()) - 1, sides = Sides(2 * half_.x);
        std::vector<Quat> frames;
        for (int i = 0; i <= last; ++i) {
            const Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                          Normalized(path[i] - path[std::max(i - 1, 0)]));
            // Each frame is the one before, turned by the least rotation onto the new direction.
            // Building each from kForward instead could twist the tube between two points.
            frames.push_back(i == 0 ? FromToRotation(kForward, along)
                                    : FromToRotation(frames.back() * kForward, along) * frames.back());
        }
        const auto corner = [&](int i, int side) {
            const Vec3 normal = frames[i] * Vec3(Bearing(360.f * side / sides), 0);
            return Corner{path[i] + normal * half_.x * Lerp(1, shape_.taper.x, static_cast<float>(i) / last), normal};
        };
        for (int side = 0; side < sides; ++side) {
            for (int i = 0; i < last; ++i) {
                PaintCell(side, i);
                Quad(corner(i, side), corner(i, side + 1), corner(i + 1, side + 1), corner(i + 1, side));
            }
            for (int end : {0, last}) {
                // Each end takes the band of the cell beside it; the far one is last - 1.
                PaintCell(side, std::max(0, end - 1));
                const Vec3 out = frames[end] * kForward * (end == 0 ? -1.f : 1.f);
                const float bulge = glm::distance(corner(end, 0).position, path[end]) / 2;
                Triangle({path[end] + out * bulge, out}, corner(end, side), corner(end, side + 1));
            }
        }
    }

    // Scales x and z by a width that runs from 1 at the bottom to the taper at the top. The width
    // is kept above zero, as the normal is divided by it.
    void Taper(Corner& corner, float bottom, float top) const {
        const Vec2 width = glm::max(Lerp(Vec2(1), shape_.taper, InverseLerp(bottom, top, corner.position.y)), 1e-3f);
        const Vec2 slope = (shape_.taper - 1.f) / std::max(top - bottom, kThinnest);
        const Vec2 place{corner.position.x, corner.position.z};
        const Vec2 facing = Vec2(corner.normal.x, corner.normal.z) / width;
        // The slope tilts the normal as well. A wall of radius 1 and height 2 with a taper of 0.5
        // has a slope of -0.25, so its normal at the bottom becomes (1, 0.25) before normalizing.
        corner.normal = Normalized(Vec3(facing.x, corner.normal.y - glm::dot(facing, place * slope), facing.y));
        corner.position *= Vec3(width.x, 1, width.y);
    }

    Mesh Finish() {
        // The whole height has to be known before the first corner is tapered or coloured.
        // Tapering leaves y alone, so these limits hold throughout the second pass.
        float bottom = INFINITY, top = -INFINITY;
        for (const Face& face : faces_) {
            for (const Corner& corner : face.corners) {
                bottom = std::min(bottom, corner.position.y);
                top = std::max(top, corner.position.y);
            }
        }
        Mesh mesh;
        // Corners are one vertex when position, normal and colour all agree after rounding, to
        // 0.0001 for positions and 0.02 for normals. Hard edges and borders between stripes
        // therefore stay split.
        std::map<std::array<int, 7>, std::uint32_t> known;
        for (Face& face : faces_) {
            // A tube has already narrowed along its path, and tapering it here would do so twice.
            if (shape_.taper != Vec2(1) && shape_.kind != Shape::Kind::Tube) {
                for (Corner& corner : face.corners) Taper(corner, bottom, top);
            }
            for (const Corner& corner : face.corners) {
                // Taken after the taper, so that a flat face gets the normal of its final form.
                const Vec3 normal = shape_.flat ? Normalized(AreaNormal(face.corners)) : corner.normal;
                const float height = InverseLerp(bottom, top, corner.position.y);
                const std::uint32_t color = Lerp(face.color, shape_.top.value_or(face.color), height).Packed();
                const auto grid = [](float value, float cells) { return ToInt(std::floor(value * cells + 0.5f)); };
                const Vec3 p = corner.position;
                const auto [entry, isNew] =
                    known.try_emplace({grid(p.x, 1e4f), grid(p.y, 1e4f), grid(p.z, 1e4f), grid(normal.x, 50),
                                       grid(normal.y, 50), grid(normal.z, 50), static_cast<int>(color)},
                                      mesh.vertices.size());
                if (isNew) mesh.vertices.push_back({.position = p, .normal = normal, .color = color});
                mesh.indices.push_back(entry->second);
            }
        }
        return mesh;
    }

    const Shape& shape_;
    const Vec3 half_;
    const float scale_, fineness_;
    Color paint_ = shape_.color;
    std::vector<Face> faces_;
};

}  // namespace

void Shape::Describe(Fields<Shape>& f) {
    f("size", &Shape::size)("round", &Shape::round)("depth", &Shape::depth)("puff", &Shape::puff);
    f("inner", &Shape::inner)("taper", &Shape::taper)("arc", &Shape::arc)("slice", &Shape::slice);
    f("sides", &Shape::sides)("rings", &Shape::rings)("flat", &Shape::flat);
}

Mesh Shape::Tessellate(float scale, float fineness) const { return Tessellator(*this, scale, fineness).Build(); }

}  // namespace engine
