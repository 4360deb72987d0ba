/*
 * Follows an A/B cohort from its first assignment through two restarts, and checks that the level
 * event of each launch names it. A launch spawns the SDK, waits until the analytics client has
 * given up connecting, reports a level and reads the event back from the cache. The expected
 * cohort is taken from the controller at the first launch and compared with all later ones.
 */
#include <gtest/gtest.h>

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/Register.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "engine/platform/Device.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

// The enumerator names are the same as the cohortName values in the settings below.
enum class Cohort { control, richer };

/// The shipped SDK with a running test whose cohorts take every player of the country.
class ABCohortTest : public testing::Test {
protected:
    // The set-up is passed to TestApp as a function, and the test repeats none of it after
    // Restart.
    test::TestApp app{[] {
        marketing::RegisterTypes();
        RegisterTypes();
        marketing::RegisterABTestEnum(Cohort::control);
        marketing::MarketingSDK::Settings()->AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
        engine::Device().country = "US";
        engine::Assets().Define("ABTestSettings", R"({ "testName": "Rewards",
            "abCohorts": [{ "cohortName": "control", "isActiveOnAndroid": true },
                          { "cohortName": "richer", "isActiveOnAndroid": true }],
            "androidSettings": { "userPercentForTest": 100, "activeCountryCodes": ["US"] } })");
    }};

    /// Starts the SDK, and returns the A/B entries of the level event that it then caches.
    Json LaunchAndPlayALevel() {
        app.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns Json.
        EXPECT_TRUE(app.AdvanceUntil([] { return Pulsegram::Status() == InitializationStatus::Failed; }));
        marketing::MarketingSDK::Analytics().UpdateLevel(++level_);
        app.Frames(3);
        Json latest;
        // The loop keeps overwriting, so the last event of the last batch remains.
        for (const CachedData& batch : Pulsegram::Instance()->Cache().GetEvents()) {
            for (const Json& event : batch.Events) latest = event;
        }
        return latest.value("ab_test_obj", Json());
    }

    // Lives in the fixture and so survives Restart: the launches report levels 1, 2 and 3.
    int level_ = 0;
};

TEST_F(ABCohortTest, TheStoredCohortIsReportedAtEveryLaunch) {
    const Json first = LaunchAndPlayALevel();
    const std::string cohort = marketing::MarketingSDK::AbTestController().CurrentCohort();
    // Without this check an empty name would be found in any text, and the searches below would
    // prove nothing.
    ASSERT_FALSE(cohort.empty());
    EXPECT_NE(first.dump().find(cohort), std::string::npos) << first.dump();

    for (int launch = 0; launch < 2; ++launch) {
        app.Restart();
        const Json later = LaunchAndPlayALevel();
        EXPECT_EQ(marketing::MarketingSDK::AbTestController().CurrentCohort(), cohort);
        EXPECT_NE(later.dump().find("Rewards"), std::string::npos) << later.dump();
        EXPECT_NE(later.dump().find(cohort), std::string::npos) << later.dump();
    }
}

}  // namespace
}  // namespace pulsegram
