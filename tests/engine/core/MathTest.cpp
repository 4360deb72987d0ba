/*
 * Pins down the conventions of the math functions: which way positive angles turn, in which order
 * Euler angles apply, and what comes back for zero vectors, NaN and values out of range. Vectors
 * are compared by distance and rotations by the angle between them.
 */
#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace engine {
namespace {

// A NaN in `actual` fails too, since no comparison with NaN is true.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << fmt::format(
        "({}, {}, {}) for ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

TEST(MathTest, SpaceIsLeftHandedAndAnglesTurnTheWayTheySay) {
    ExpectNear(AngleAxis(90, kUp) * kForward, kRight);  // a positive turn about up goes toward right
    ExpectNear(Euler({0, 90, 0}) * kForward, kRight);
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);  // a positive pitch looks down
    ExpectNear(Euler({0, 0, 90}) * kRight, kUp);
    // z, then x, then y: pitched down first, the turn about up no longer moves it.
    ExpectNear(Euler({90, 90, 0}) * kForward, -kUp);
    // The roll comes first and takes right to up, which the turn about up leaves alone. The other
    // way round the result would point backward.
    ExpectNear(Euler({0, 90, 90}) * kRight, kUp);
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 5, 270), Vec3(45, 180, 0), Vec3(0, 359, 1)}) {
        const Vec3 back = EulerAngles(Euler(angles));
        // Different angles can describe the same turn, so the rotations are compared and not the
        // numbers.
        EXPECT_LT(Angle(Euler(back), Euler(angles)), 1e-2f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0);
            EXPECT_LT(back[axis], 360);
        }
    }
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    ExpectNear(LookRotation(kRight) * kForward, kRight);
    ExpectNear(LookRotation(Vec3(0)) * kForward, kForward);
}

TEST(MathTest, EdgesGiveSafeValues) {
    ExpectNear(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_EQ(Lerp(0.f, 10.f, 2), 10);
    EXPECT_EQ(Lerp(0.f, 10.f, -1), 0);
    EXPECT_EQ(Clamp01(std::nanf("")), 0);
    // A range of no width would mean a division by zero.
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // A plain cast of a value outside the range of int is undefined behaviour, so the ends of the
    // range are expected here.
    EXPECT_EQ(ToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(-2.7), -2);
    EXPECT_FLOAT_EQ(WrapAngle(540), 180);
    // Both half turns give 180, never -180.
    EXPECT_FLOAT_EQ(WrapAngle(-180), 180);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_FALSE(std::isnan(Angle(Vec3(0), kUp)));
    const Quat halfway = Slerp(kNoRotation, AngleAxis(90, kUp), 0.5f);
    EXPECT_NEAR(Angle(kNoRotation, halfway), 45, 1e-3f);
    EXPECT_LT(Angle(Slerp(kNoRotation, AngleAxis(90, kUp), 3), AngleAxis(90, kUp)), 1e-2f);  // clamped
}

}  // namespace
}  // namespace engine
