/*
 * Checks how players are drawn into the cohorts of a test and what ends their membership. Each
 * launch writes its settings, country, version and random seed before the SDK starts. Relaunch
 * restarts the app but keeps the stored preferences, so a chain of launches plays the part of one
 * player, and deleting the preferences makes a new one.
 */
#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "SdkTest.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace test {
namespace {

// The names match the cohort names in the settings, since the tests compare EnumName with the
// stored cohort. The value plain is also what the game gets without a valid cohort.
enum class Offer { plain, richer, cheaper };

/// A test of three cohorts, of which the settings switch on those that they name.
class ABTestTest : public SdkTest {
protected:
    struct Launch {
        std::vector<std::string> running{"richer", "cheaper"};
        float share = 1;  // of the players that enter the test
        std::string country = "US", version = "1.0.0";
        std::uint64_t seed = 0;
    };

    marketing::ABTestController& Start(const Launch& launch) {
        marketing::RegisterABTestEnum(Offer::plain);
        nlohmann::json cohorts = nlohmann::json::array();
        for (const char* name : {"plain", "richer", "cheaper"}) {
            cohorts.push_back(
                {{"cohortName", name}, {"isActiveOnAndroid", std::ranges::count(launch.running, name) > 0}});
        }
        engine::Assets().Define("ABTestSettings",
                                nlohmann::json{{"testName", "Offers"},
                                               {"abCohorts", cohorts},
                                               {"androidSettings", {{"userPercentForTest", launch.share}}}}
                                    .dump());
        engine::Device().country = launch.country;
        engine::Device().appVersion = launch.version;
        engine::Random() = engine::RandomSource(launch.seed);
        StartSdk(1);
        return marketing::MarketingSDK::AbTestController();
    }

    marketing::ABTestController& Relaunch(const Launch& launch) {
        app.Restart();
        return Start(launch);
    }
};

TEST_F(ABTestTest, TheShareIsSplitEvenlyOverTheRunningCohorts) {
    // Half of the players enter and two cohorts run, so each takes a quarter: a draw of 0.1 gives
    // richer, 0.3 gives cheaper and 0.7 gives none.
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        // A second source with the same seed foretells the number that the SDK will draw.
        const float draw = engine::RandomSource(seed).Float();
        const std::string expected = draw < 0.25f ? "richer" : draw < 0.5f ? "cheaper" : "";
        EXPECT_EQ(Relaunch({.share = 0.5f, .seed = seed}).CurrentCohort(), expected) << draw;
        // Without this the next seed would meet the stored result of the last one.
        engine::Prefs().DeleteAll();
    }
}

TEST_F(ABTestTest, ACohortLastsUntilTheAppChangesOrItIsSwitchedOff) {
    marketing::ABTestController& first = Start({});
    const std::string cohort = first.CurrentCohort();
    // With a share of 1 every draw lands in one of the running cohorts.
    ASSERT_FALSE(cohort.empty());
    EXPECT_EQ(engine::EnumName(first.GetPlayerCohort<Offer>()), cohort);
    EXPECT_EQ(Relaunch({}).CurrentCohort(), cohort);

    // Outside the test's countries the game gets the default, though the cohort stays stored.
    marketing::ABTestController& abroad = Relaunch({.country = "DE"});
    EXPECT_EQ(abroad.GetPlayerCohort<Offer>(), Offer::plain);
    EXPECT_EQ(abroad.CurrentCohort(), cohort);
    abroad.SetPlayerCohort(Offer::richer);
    EXPECT_EQ(abroad.CurrentCohort(), cohort);

    // An update ends the test for this player, and no new draw follows.
    EXPECT_EQ(Relaunch({.version = "1.1.0"}).CurrentCohort(), "");
    EXPECT_EQ(Relaunch({.version = "1.1.0"}).GetPlayerCohort<Offer>(), Offer::plain);

    engine::Prefs().DeleteAll();
    const std::string drawn = Relaunch({}).CurrentCohort();
    ASSERT_FALSE(drawn.empty());
    const std::string other = drawn == "richer" ? "cheaper" : "richer";
    // The player's own cohort is off now, and they are not moved to the one that still runs.
    EXPECT_EQ(Relaunch({.running = {other}}).CurrentCohort(), "");
}

TEST_F(ABTestTest, NobodyEntersATestOfNoShareYetTheFirstLaunchIsUsedUp) {
    EXPECT_EQ(Start({.share = 0}).CurrentCohort(), "");
    EXPECT_EQ(engine::Prefs().GetInt("IsFirstAppLaunchABTest"), 1);
    // The full share comes too late: the draw belongs to the first launch, which has passed.
    EXPECT_EQ(Relaunch({}).CurrentCohort(), "");
}

}  // namespace
}  // namespace test
