/*
 * Checks flag masks, shuffling, random ranges, geometry, debug lines and the frame-rate test of
 * DynamicSettings against values worked out by hand. Each test gets a fresh TestApp from its
 * fixture, with the utility types registered at its start. Game time moves only when a test steps
 * frames, so durations and averages can be stated exactly. Verdicts of the frame-rate test are
 * kept in engine::Prefs, so what is stored there before Initialize decides what it does.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/DrawList.h"
#include "support/TestApp.h"
#include "utility/Register.h"
#include "utility/helpers/DynamicSettings.h"
#include "utility/helpers/EnumMaskExtensions.h"
#include "utility/helpers/Extensions.h"
#include "utility/helpers/TervaHelpers.h"

namespace utility {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace Helpers = TervaHelpers;

enum class Flags { None = 0, A = 1, B = 2, C = 4, AB = 3 };

class Helping : public testing::Test {
protected:
    // Debug is on because the shapes are drawn only then.
    test::TestApp app{RegisterTypes, /*debug=*/true};
};

TEST_F(Helping, FlagMasks) {
    using namespace EnumMaskExtensions;
    EXPECT_TRUE(IsIn(static_cast<Flags>(3), Flags::A));
    // The second argument must be wholly contained in the first: 1 & 3 is 1 and not 3, so sharing
    // a bit is not enough.
    EXPECT_FALSE(IsIn(Flags::A, static_cast<Flags>(3)));
    // 5 is A and C, and AB joins them since 5 & 3 is not zero. Names come by value and not by
    // declaration, so AB (3) stands before C (4).
    EXPECT_EQ(ToNamesStr(static_cast<Flags>(5)), "A,AB,C");
    EXPECT_EQ(ToNamesStr(Flags::B), "B,AB") << "a combined member is listed as soon as it shares one bit";
    EXPECT_EQ(ToNamesStr(Flags::None), "");
}

TEST_F(Helping, ShufflesWithoutBiasAndLeavesASingleItemAlone) {
    std::vector<int> one{7};
    // Two copies of the generator, taken before and after the shuffle, give the same next number
    // only if the shuffle left its state alone.
    const engine::RandomSource before = engine::Random();
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector{7});
    engine::RandomSource after = engine::Random();
    EXPECT_EQ(after.Int(0, 1'000'000), engine::RandomSource(before).Int(0, 1'000'000)) << "no number is drawn";

    // Each of the 6 orders of three items comes up about a sixth of the time.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{1, 2, 3};
        Extensions::Shuffle(items);
        ++orders[items];
    }
    // The loop below sees only the orders that came up, so one that never does has to be caught
    // here.
    ASSERT_EQ(orders.size(), 6u);
    // The expected count is 6000 / 6 = 1000 with a standard deviation of about 29, so a margin of
    // 150 leaves room for chance but not for a biased shuffle.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}

TEST_F(Helping, GaussianRangeKeepsWithinItsEnds) {
    std::vector<float> values(20000);
    for (float& value : values) value = Helpers::Random::GetGaussianDistributedRange(0, 7);
    const float mean = std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
    float variance = 0;
    for (float value : values) variance += (value - mean) * (value - mean);
    // The mean is the middle of 0 to 7. With a deviation of 1, each end lies 3.5 deviations away,
    // so cutting off the tails hardly changes either figure.
    EXPECT_NEAR(mean, 3.5f, 0.05f);
    EXPECT_NEAR(std::sqrt(variance / static_cast<float>(values.size())), 1, 0.05f);
    EXPECT_GE(*std::ranges::min_element(values), 0);
    EXPECT_LE(*std::ranges::max_element(values), 7);
}

TEST_F(Helping, GeometryAndRemapping) {
    using Helpers::Physics::LineLineIntersection;
    // The arguments are the start and end of one segment, then of the other.
    EXPECT_EQ(LineLineIntersection({0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}), std::nullopt) << "parallel";
    EXPECT_EQ(LineLineIntersection({0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 5}), Vec3(2, 0, 0)) << "meeting at an end";
    // Seen from above the segments cross at x 1, z 1. That is halfway along the first, which
    // climbs from 0 to 4, so the height is 2; the second stays at height 0 and has no say.
    EXPECT_EQ(LineLineIntersection({0, 0, 0}, {2, 4, 2}, {0, 0, 2}, {2, 0, 0}), Vec3(1, 2, 1)) << "height interpolated";
    EXPECT_EQ(LineLineIntersection({0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {2, 0, 1}), std::nullopt) << "beyond the first";

    EXPECT_EQ(Helpers::Math::ReMap(5, 0, 10, 100, 200), 150);
    // Values outside the source range are not clamped: 100 + 20 / 10 * 100 = 300.
    EXPECT_EQ(Helpers::Math::ReMap(20, 0, 10, 100, 200), 300);

    const Vec2 size(200, 70);
    // The size is a half extent: the curve reaches 200 to the right at a quarter, crosses the
    // centre at a half and reaches 200 to the left at three quarters.
    EXPECT_NEAR(Helpers::Vector::SampleFromEightShape(size, 0.25f).x, 200, 1e-3f);
    EXPECT_NEAR(Helpers::Vector::SampleFromEightShape(size, 0.75f).x, -200, 1e-3f);
    EXPECT_NEAR(glm::length(Helpers::Vector::SampleFromEightShape(size, 0.5f)), 0, 1e-3f);
    EXPECT_NEAR(Helpers::Vector::SampleFromEightShape(size, 0.125f).y, -70, 1e-3f);

    // The heights 5 and -5 are ignored, which leaves a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(Helpers::Vector::DistanceXZ({0, 5, 0}, {3, -5, 4}), 5);
    EXPECT_FLOAT_EQ(Helpers::Vector::DirectionXZToAngle(Helpers::Vector::AngleToDirectionXZ(1.2f)), 1.2f);
    // The point's offset from the pivot is (1, 0, 0); the turn makes it (0, 0, -1), and adding the
    // pivot gives the origin.
    const Vec3 turned = Helpers::Vector::RotatePointAroundPivot({1, 0, 1}, {0, 0, 1}, Vec3(0, 90, 0));
    EXPECT_NEAR(glm::distance(turned, Vec3(0, 0, 0)), 0, 1e-5f) << "a positive turn about up takes right to back";

    engine::Node& parent = app.Spawn(R"({"name":"Parent","position":[5,0,0],"scale":2})");
    engine::Node& child = app.Spawn(R"({"name":"Child","position":[1,2,3]})");
    // The child's own position (1, 2, 3) is dropped, so it lands on its parent at x 5.
    Extensions::SetParentAndResetTransform(child, &parent);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(child.Position(), Vec3(5, 0, 0));
    Extensions::SetLocalPositionY(child, 4);
    EXPECT_EQ(child.LocalPosition(), Vec3(0, 4, 0));
    Extensions::SetPositionX(child, 1);
    // The parent's scale of 2 turns the local height 4 into 8, while x is set in world space.
    EXPECT_EQ(child.Position(), Vec3(1, 8, 0));
}

TEST_F(Helping, DebugShapesDrawLinesOnlyWithDebug) {
    engine::Camera& camera =
        app.Spawn(R"({"name":"Camera","position":[0,0,-10],"components":{"Camera":{}}})").GetOrAdd<engine::Camera>();
    app.Frames();
    const auto quadsDrawn = [&] {
        engine::DrawList list;
        engine::EmitDebugLines(list, camera);
        // Each line becomes one quad of four vertices.
        return list.vertices.size() / 4;
    };
    Helpers::Debug::DrawCircle({0, 0, 0}, {0, 1, 0}, 1, 32);
    EXPECT_EQ(quadsDrawn(), 32u);
    app.Frames();
    EXPECT_EQ(quadsDrawn(), 0u) << "a line of this frame only";

    Helpers::Debug::DrawBounds({{0, 0, 0}, {1, 1, 1}}, {.duration = 1});
    Helpers::Debug::DrawArrow({0, 0, 0}, {0, 0, 1}, 2, 0.5f);
    Helpers::Debug::DrawCircle({0, 0, 0}, {0, 0, 1}, 1, 0);
    // The box has 12 edges and the arrow a shaft and 3 tip lines; a circle of no segments adds
    // nothing.
    EXPECT_EQ(quadsDrawn(), 12u + 1 + 3);
    app.Advance(0.5f);
    EXPECT_EQ(quadsDrawn(), 12u) << "the box lasts its second";
    // 0.5 s and 0.6 s make 1.1 s, past the one second the box was given.
    app.Advance(0.6f);
    EXPECT_EQ(quadsDrawn(), 0u);

    Helpers::Debug::DrawArrow({0, 0, 0}, {0, 0, 1}, 0.2f, 0.5f);
    EXPECT_EQ(app.log.Count("Gizmo Helper DrawArrow : Tip size can't be smaller than length!"), 1);
    EXPECT_EQ(quadsDrawn(), 0u);

    // The engine is reached through global functions, so the first app quits before another
    // starts.
    app.Quit();
    test::TestApp plain{RegisterTypes};
    engine::Camera& plainCamera =
        plain.Spawn(R"({"name":"Camera","components":{"Camera":{}}})").GetOrAdd<engine::Camera>();
    Helpers::Debug::DrawCircle({0, 0, 0}, {0, 1, 0}, 1, 32);
    engine::DrawList list;
    engine::EmitDebugLines(list, plainCamera);
    EXPECT_TRUE(list.vertices.empty());
}

class FrameRateTest : public testing::Test {
protected:
    DynamicSettings& Make() {
        return *app.Spawn(R"({"name":"Settings","components":{"DynamicSettings":{}}})").Get<DynamicSettings>();
    }

    test::TestApp app{RegisterTypes};
    engine::Object listener;
    std::vector<bool> verdicts;
};

TEST_F(FrameRateTest, AStoredVerdictHoldsForItsMinimumOnly) {
    // The stored verdict has to be in place before Initialize, which announces it without running
    // a test; 2 is read as a pass.
    engine::Prefs().SetInt("DynamicSettingsSavedTestResult", 2);
    engine::Prefs().SetInt("DynamicSettingsSavedTestMinRequiredFPS", 30);
    DynamicSettings& settings = Make();
    settings.OnTestFinished.Subscribe(&listener, [&](bool passed) { verdicts.push_back(passed); });
    settings.Initialize(30, 0);
    EXPECT_EQ(verdicts, std::vector{true});
    // With a verdict held for this minimum, no test starts.
    settings.StartTest();
    EXPECT_FALSE(settings.IsTestActive());
    // The verdict was stored for 30, so a minimum of 40 announces nothing.
    settings.Initialize(40, 0);
    EXPECT_EQ(verdicts.size(), 1u);
}

TEST_F(FrameRateTest, AnAverageEqualToTheMinimumFails) {
    DynamicSettings& settings = Make();
    settings.OnTestFinished.Subscribe(&listener, [&](bool passed) { verdicts.push_back(passed); });
    // 320 frames in 10 s: a frame of 1/32 s adds up without rounding.
    for (const int minimum : {32, 31}) {
        // A second argument of 0 leaves the test running until StopTest; the 2 further down ends
        // it by itself after two seconds.
        settings.Initialize(minimum, 0);
        settings.StartTest();
        app.Frames(320, 32);
        settings.StopTest();
    }
    // The average is exactly 32, so it fails against 32 and passes against 31.
    EXPECT_EQ(verdicts, (std::vector{false, true}));
    EXPECT_EQ(app.log.Count("AverageFPS:32"), 2);
    EXPECT_EQ(DynamicSettings::SavedTestMinRequiredFPS(), 31);

    settings.StopTest();
    EXPECT_EQ(verdicts.size(), 2u) << "no test runs";

    settings.Initialize(50, 2);
    settings.StartTest();
    app.Advance(2.1f, 60);
    EXPECT_EQ(verdicts.size(), 3u) << "a self-finishing test";
    EXPECT_FALSE(settings.IsTestActive());

    // With the game clock stopped nothing can be measured, and no verdict is kept.
    settings.Initialize(70, 0);
    engine::Time().scale = 0;
    settings.StartTest();
    app.Frames(10);
    settings.StopTest();
    EXPECT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(app.log.Count("AverageFPS:inf"), 0);
    // The minimum of the last finished test stays, not the 70 of the one that measured nothing.
    EXPECT_EQ(DynamicSettings::SavedTestMinRequiredFPS(), 50);
}

}  // namespace
}  // namespace utility
