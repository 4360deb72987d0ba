#pragma once

#include "engine/scene/Node.h"

namespace utility {

/// Measures once whether the device reaches a frame rate, and remembers the verdict for that minimum.
class DynamicSettings : public engine::Component {
public:
    enum class TestResult { None, Failed, Passed };

    int MinRequiredFPS = 0;
    float TestDuration = 0;  // seconds of game time; 0 or less: until StopTest
    engine::Event<bool> OnTestFinished;

    /// Reports a stored verdict at once; it does not start a test.
    void Initialize(int minRequiredFPS, float testDuration);
    void StartTest();
    void StopTest();

    bool IsTestActive() const { return _startTime.has_value(); }
    bool IsSelfFinishedTest() const { return TestDuration > 0 && !engine::Approximately(TestDuration, 0); }
    bool IsTestNotRequired() const;
    static TestResult SavedTestResult();
    static int SavedTestMinRequiredFPS();

    void OnUpdate() override;

private:
    int _frameCount = 0;
    std::optional<double> _startTime;
};

}  // namespace utility
