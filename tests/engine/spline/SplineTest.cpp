/*
 * Checks a spline's answers on shapes whose results can be worked out by hand: straight lines, a
 * quarter circle, a road with two corners, and splines with one point or none. Make spawns a node
 * from JSON and returns its Spline, and a test then asks for lengths, travel, places and
 * projections. Percents run from 0 to 1 over the whole spline, and places come back in the world,
 * so an expected value includes the node's own position and rotation.
 */
#include <gmock/gmock.h>

#include "engine/spline/Spline.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class SplineTest : public testing::Test {
protected:
    Spline& Make(std::string_view json) { return *app.Spawn(json).Get<Spline>(); }

    test::TestApp app;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << fmt::format(
        "({}, {}, {}) for ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

TEST_F(SplineTest, AStraightLineIsTravelledAndProjectedExactly) {
    // The node stands at x = 2, so the places expected below have x = 2 though the points have x =
    // 0.
    const Spline& line =
        Make(R"({"position": [2, 0, 0], "components": {"Spline": {"points": [[0, 0, 0], [0, 0, 10], [0, 0, 20]]}}})");
    EXPECT_FLOAT_EQ(line.Length(), 20);
    EXPECT_FLOAT_EQ(line.Length(0.25, 0.75), 10);
    // 5 of 20 units is a quarter. From 0.5 only 10 units are left, so a stride of 100 stops at 1.
    EXPECT_DOUBLE_EQ(line.Travel(0, 5), 0.25);
    EXPECT_DOUBLE_EQ(line.Travel(0.5, 100), 1);
    ExpectNear(line.Evaluate(0.25).position, {2, 0, 5}, 1e-4f);
    ExpectNear(line.Evaluate(0.25).forward, kForward, 1e-4f);
    ExpectNear(line.Evaluate(0.25).right, kRight, 1e-4f);

    // The point is 3 to the side of the line and 1 above it. Its nearest place keeps only z = 7,
    // and 7 / 20 = 0.35.
    const SplineSample beside = line.Project({5, 1, 7});
    ExpectNear(beside.position, {2, 0, 7}, 1e-4f);
    EXPECT_NEAR(beside.percent, 0.35, 1e-5);
    // Percents and points beyond the ends are held at the ends.
    EXPECT_EQ(line.Project({2, 0, -30}).percent, 0);
    EXPECT_EQ(line.Project({2, 0, 90}).percent, 1);
    ExpectNear(line.Evaluate(-1).position, {2, 0, 0}, 1e-5f);
    ExpectNear(line.Evaluate(3).position, {2, 0, 20}, 1e-5f);
}

TEST_F(SplineTest, ASymmetricBendIsVeryNearlyACircularArc) {
    // A quarter circle of radius 10 about (10, 0, 0), from (0, 0, 0) heading forward to (10, 0, 10) heading right.
    const Vec3 centre{10, 0, 0};
    // The middle point lies at 45 degrees on the circle: 10 - 10 cos 45 = 2.928932 across and 10
    // sin 45 = 7.071068 ahead.
    const Spline& arc = Make(R"({"components": {"Spline": {
        "points": [[0, 0, 0], [2.928932, 0, 7.071068], [10, 0, 10]],
        "startDirection": [0, 0, 1], "endDirection": [1, 0, 0]}}})");
    // A quarter of the circumference: 10 times pi / 2. The curve only comes near a circle, so half
    // a percent, about 0.08 units, is allowed.
    constexpr float kQuarter = 15.707963f;
    EXPECT_NEAR(arc.Length(), kQuarter, kQuarter * 0.005f);
    for (int i = 0; i <= 20; ++i) {
        const SplineSample sample = arc.Evaluate(i / 20.);
        EXPECT_NEAR(glm::distance(sample.position, centre), 10, 0.05f) << "at " << i / 20.;
        // The way ahead stands square to the radius, and right stays level and square to it.
        EXPECT_NEAR(glm::dot(sample.forward, Normalized(sample.position - centre)), 0, 0.02f);
        EXPECT_NEAR(sample.right.y, 0, 1e-5f);
        EXPECT_NEAR(glm::dot(sample.right, sample.forward), 0, 1e-5f);
    }
    const SplineSample middle = arc.Evaluate(arc.Travel(0, arc.Length() / 2));
    ExpectNear(middle.position, {2.928932f, 0, 7.071068f}, 0.05f);
    ExpectNear(middle.forward, Normalized(Vec3(1, 0, 1)), 0.01f);
    ExpectNear(middle.right, Normalized(Vec3(1, 0, -1)), 0.01f);

    // A point inside the bend finds the place on the arc along its radius.
    const SplineSample projected = arc.Project(centre + 5.f * Normalized(Vec3(-1, 0, 1)));
    EXPECT_NEAR(projected.percent, 0.5, 0.01);
    // This point is 4 units outside the circle, so its nearest place is at radius 10 in the same
    // direction.
    const SplineSample outside = arc.Project(centre + 14.f * Normalized(Vec3(-1, 0, 3)));
    ExpectNear(outside.position, centre + 10.f * Normalized(Vec3(-1, 0, 3)), 0.1f);
}

TEST_F(SplineTest, TravelAddsUpWhateverTheStrides) {
    const Spline& road =
        Make(R"({"components": {"Spline": {"points": [[0, 0, 0], [0, 0, 12], [8, 0, 20], [8, 0, 40]]}}})");
    const float length = road.Length();
    double percent = 0;
    // Each stride starts from the percent that the last one gave, so errors would add up over the
    // hundred.
    for (int stride = 0; stride < 100; ++stride) percent = road.Travel(percent, length / 100);
    EXPECT_NEAR(percent, 1, 1e-4);
    // 13.5 is more than the 12 units between the first two points. Length and Project must both
    // undo what Travel did.
    double there = road.Travel(0, 13.5f);
    EXPECT_NEAR(road.Length(0, there), 13.5f, 1e-3f);
    EXPECT_NEAR(road.Project(road.Evaluate(there).position).percent, there, 1e-4);
}

TEST_F(SplineTest, FollowsItsNodeAndTakesNewPoints) {
    Spline& spline = Make(R"({"components": {"Spline": {"points": [[0, 0, 0], [0, 0, 10]]}}})");
    // The node is moved after its spline was made. A quarter turn about up takes the local end (0,
    // 0, 10) to (10, 0, 0), and the node's height makes it (10, 3, 0).
    spline.node().SetPosition({0, 3, 0});
    spline.node().SetRotation(AngleAxis(90, kUp));
    ExpectNear(spline.Evaluate(1).position, {10, 3, 0}, 1e-4f);
    ExpectNear(spline.Evaluate(1).forward, kRight, 1e-4f);
    // The new point is local too: the end is now (30, 3, 0) in the world, so (20, 3, 0) lies on
    // the line.
    spline.AddPoint({0, 0, 30});
    EXPECT_NEAR(spline.Length(), 30, 1e-3f);
    ExpectNear(spline.Project({20, 3, 0}).position, {20, 3, 0}, 1e-3f);
}

TEST_F(SplineTest, OneOrNoPointsGiveAPlaceAndNoLength) {
    Spline& spline = Make(R"({"components": {"Spline": {"points": [[1, 2, 3]]}}})");
    EXPECT_EQ(spline.Length(), 0);
    // With no length to cover, any stride ends at once at 1.
    EXPECT_EQ(spline.Travel(0, 5), 1);
    ExpectNear(spline.Evaluate(0.5).position, {1, 2, 3}, 1e-5f);
    spline.SetPoints({});
    EXPECT_EQ(spline.Length(), 0);
    ExpectNear(spline.Project({4, 4, 4}).position, {0, 0, 0}, 1e-5f);
}

}  // namespace
}  // namespace engine
