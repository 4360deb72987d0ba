/*
 * Counts frames between StartTest and StopTest, and stores the verdict on their average rate
 * together with the minimum it was judged by. Initialize comes first, as it sets that minimum.
 * `_startTime` has a value only while a test runs.
 */
#include "utility/helpers/DynamicSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace utility {
namespace {

constexpr char kTestResultKey[] = "DynamicSettingsSavedTestResult";
constexpr char kTestMinimumKey[] = "DynamicSettingsSavedTestMinRequiredFPS";

}  // namespace

DynamicSettings::TestResult DynamicSettings::SavedTestResult() {
    return static_cast<TestResult>(engine::Prefs().GetInt(kTestResultKey));
}

int DynamicSettings::SavedTestMinRequiredFPS() { return engine::Prefs().GetInt(kTestMinimumKey); }

// A verdict counts only for its own minimum: one stored for 30 does not spare the test for 60.
bool DynamicSettings::IsTestNotRequired() const {
    return SavedTestMinRequiredFPS() == MinRequiredFPS && SavedTestResult() != TestResult::None;
}

void DynamicSettings::Initialize(int minRequiredFPS, float testDuration) {
    MinRequiredFPS = minRequiredFPS;
    TestDuration = testDuration;
    if (IsTestNotRequired()) OnTestFinished(SavedTestResult() == TestResult::Passed);
}

void DynamicSettings::StartTest() {
    if (IsTestNotRequired()) return;
    _frameCount = 0;
    _startTime = engine::Time().now;
}

void DynamicSettings::OnUpdate() {
    if (!_startTime) return;
    ++_frameCount;
    if (IsSelfFinishedTest() && engine::Time().now - *_startTime >= TestDuration) StopTest();
}

void DynamicSettings::StopTest() {
    if (!_startTime) return;
    // The exchange ends the test at once, so listeners of OnTestFinished find it inactive.
    const auto seconds = static_cast<float>(engine::Time().now - *std::exchange(_startTime, std::nullopt));
    // No time has passed, so nothing was measured; a verdict would be kept for good.
    if (seconds <= 0) return;
    const float average = static_cast<float>(_frameCount) / seconds;
    engine::log::Info("AverageFPS:{}", engine::ToInt(average));
    // The average has to exceed the minimum: 300 frames in 10 seconds are 30, which fails a
    // minimum of 30.
    const bool passed = average > static_cast<float>(MinRequiredFPS);
    engine::Prefs().SetInt(kTestResultKey, static_cast<int>(passed ? TestResult::Passed : TestResult::Failed));
    engine::Prefs().SetInt(kTestMinimumKey, MinRequiredFPS);
    OnTestFinished(passed);
}

}  // namespace utility
