/*
 * Calls the analytics platform and the SDK's managers, and checks which event each call leaves in
 * the cache. SetUp brings the SDK to the point where its client has failed to connect, so events
 * stay in the cache to be read. A test then makes one call and reads the newest event, advancing
 * no frames in between, so the event has to be cached before the call returns. Reading also closes
 * the current cache file, so later events go into a new one and the newest event is in the last
 * batch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"
#include "MarketingSDK/Core/DataCollection/DataCollectionManager.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Notification/NotificationManager.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

/// The shipped SDK after one level, so that the user blocks are there and every advert event is cached.
class BridgeTest : public testing::Test {
protected:
    test::TestApp app{[] {
        marketing::RegisterTypes();
        RegisterTypes();
        marketing::MarketingSDK::Settings()->AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
    }};
    PulsegramAnalyticsPlatform* platform = nullptr;

    void SetUp() override {
        app.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        // ASSERT ends SetUp at once, and GoogleTest then skips the test body, so no test runs
        // against a client in another state.
        ASSERT_TRUE(app.AdvanceUntil([] { return Pulsegram::Status() == InitializationStatus::Failed; }));
        marketing::MarketingSDK::Analytics().UpdateLevel(1);
        // The cast gives null if the platform registered under that name has another type, which
        // the next check catches before any test uses the pointer.
        platform = dynamic_cast<PulsegramAnalyticsPlatform*>(
            marketing::MarketingSDK::Analytics().GetAnalyticsPlatform("Pulsegram"));
        ASSERT_NE(platform, nullptr);
        Pulsegram::Instance()->Cache().GetEvents();  // the events so far go to earlier files
    }

    /// The "event_data" of the last event cached, which must be of that name.
    Json Last(const std::string& eventName) {
        Json last;
        // Batches come oldest first, and those handed out stay in the cache because nothing here
        // reports them as sent. Earlier events are therefore returned again, and only the last one
        // counts.
        for (const CachedData& batch : Pulsegram::Instance()->Cache().GetEvents()) {
            for (const Json& event : batch.Events) last = event;
        }
        EXPECT_EQ(last.value("event_name", std::string()), eventName) << last.dump();
        return last.value("event_data", Json::object());
    }

    static marketing::AdInfo Info(double revenue) {
        marketing::AdInfo info;
        info.Revenue = revenue;
        info.NetworkName = "Network";
        info.Placement = "placement-7";
        return info;
    }
};

TEST_F(BridgeTest, ImpressionsAreNamedAfterTheirOriginOrScreenOrDefault) {
    // With neither an origin nor a screen the advert is called "default", while screen_name stays
    // empty. The negative revenue of -1 is reported as 0.
    platform->LogRewardedAdImpressionEvent("p", "unit", "", "", Info(-1));
    Json data = Last("ad_impression");
    EXPECT_EQ(data["ad_name"], "default");
    EXPECT_EQ(data["ad_type"], "rewarded");
    EXPECT_EQ(data["cpm"], 0);
    EXPECT_EQ(data["cpm_currency"], "usd");
    EXPECT_EQ(data["network"], "Network");
    EXPECT_EQ(data["placement_id"], "placement-7");
    EXPECT_EQ(data["screen_name"], "");

    // A banner takes a single name, which serves as both ad_name and screen_name after conversion
    // to snake case. The revenue of 0.25 goes into cpm unchanged.
    platform->LogBannerAdImpressionEvent("p", "unit", "MainMenu", Info(0.25));
    data = Last("ad_impression");
    EXPECT_EQ(data["ad_name"], "main_menu");
    EXPECT_EQ(data["ad_type"], "banner");
    EXPECT_EQ(data["cpm"], 0.25);
    EXPECT_EQ(data["screen_name"], "main_menu");

    // When both are given the origin wins: "LevelEnd" becomes the name, not "Gameplay".
    platform->LogInterstitialAdImpressionEvent("p", "unit", "LevelEnd", "Gameplay", Info(0));
    data = Last("ad_impression");
    EXPECT_EQ(data["ad_name"], "level_end");
    EXPECT_EQ(data["ad_type"], "interstitial");
    EXPECT_EQ(data["cpm"], 0);
}

TEST_F(BridgeTest, AFailedShowBecomesAnAdErrorLog) {
    // No AdInfo is passed for a failed show, so the message leaves out the network and placement
    // keys instead of sending them empty. Unlike for impressions, an empty origin stays empty here
    // and is replaced by neither the screen nor "default".
    platform->LogInterstitialAdShowFailedEvent("p", "unit", "", "Gameplay", marketing::AdFailReason::DisplayFailed);
    const Json data = Last("log");
    EXPECT_EQ(data["log_type"], "ad_error");
    const Json& message = data["message"];
    EXPECT_EQ(message["ad_error_name"], "display_failed");
    EXPECT_EQ(message["ad_error_code"], 2);
    EXPECT_EQ(message["ad_type"], "interstitial");
    EXPECT_EQ(message["ad_name"], "");
    EXPECT_FALSE(message.contains("network"));
    EXPECT_FALSE(message.contains("placement_id"));
}

TEST_F(BridgeTest, ConsentAnswersBecomeConsentEvents) {
    struct Case {
        std::function<void()> raise;
        std::string action, type;
    };
    auto& consent = marketing::MarketingSDK::DataCollectionManager();
    auto& notifications = marketing::MarketingSDK::NotificationManager();
    // Tracking answers keep the name of their status, as in "NotAvailable", while the other two
    // kinds are reduced to "accept" or "reject". A consent that is not required counts as
    // "accept".
    const Case cases[] = {
        {[&] { consent.OnATTDialogResult(marketing::ATTStatus::Authorized); }, "Authorized", "att_status"},
        {[&] { consent.OnATTDialogResult(marketing::ATTStatus::NotAvailable); }, "NotAvailable", "att_status"},
        {[&] { consent.OnConsentStatusChanged(marketing::ConsentStatus::Rejected); }, "reject", "gdpr"},
        {[&] { consent.OnConsentStatusChanged(marketing::ConsentStatus::NotRequired); }, "accept", "gdpr"},
        {[&] { notifications.OnPermissionChanged(marketing::PermissionStatus::Authorized); }, "accept", "notification"},
        {[&] { notifications.OnPermissionChanged(marketing::PermissionStatus::Denied); }, "reject", "notification"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure, including one raised inside Last.
        SCOPED_TRACE(c.action + " " + c.type);
        c.raise();
        const Json data = Last("consent");
        EXPECT_EQ(data["action"], c.action);
        EXPECT_EQ(data["type"], c.type);
        EXPECT_EQ(data["screen"], "sign_up");
    }
}

TEST_F(BridgeTest, AReportedTestReplacesTheEntryOfTestIdZero) {
    // A reference to the live list, so the checks below see later changes; the size before them
    // has to be copied.
    const auto& entries = Pulsegram::Instance()->Global()->ab_test_obj->entries;
    const std::size_t before = entries.size();
    Pulsegram::AddOrUpdateABTestData({false, 0, "FromRemote", "a"});
    Pulsegram::AddOrUpdateABTestData({true, 5, "Other", "b"});
    // The reported test takes over the entry with test id 0, so three calls add only two entries.
    // Starting from an empty list, "Rewards" would replace "FromRemote" under ab_test_1, and
    // "Other" with id 5 would stay as ab_test_2.
    marketing::MarketingSDK::Analytics().UpdateABTestData("Rewards", "richer");
    ASSERT_EQ(entries.size(), before + 2);
    const auto& [firstKey, first] = entries[before];
    EXPECT_EQ(firstKey, "ab_test_" + std::to_string(before + 1));
    EXPECT_EQ(first.test_name, "Rewards");
    EXPECT_EQ(first.test_variant, "richer");
    EXPECT_EQ(entries[before + 1].first, "ab_test_" + std::to_string(before + 2));

    platform->LogBannerAdImpressionEvent("p", "unit", "Menu", Info(0));
    Json last;
    // Last is of no use here, because ab_test_obj lies beside event_data in the event and not
    // inside it.
    for (const CachedData& batch : Pulsegram::Instance()->Cache().GetEvents()) {
        for (const Json& event : batch.Events) last = event;
    }
    EXPECT_EQ(last["ab_test_obj"][firstKey]["test_name"], "Rewards");
    EXPECT_EQ(last["ab_test_obj"][entries[before + 1].first]["test_id"], 5);
}

TEST_F(BridgeTest, ALevelStatusOutsideTheFourIsAnError) {
    // The old level is worked out as 3 - 1 = 2. It is not the level played before, which SetUp set
    // to 1.
    platform->LogLevelEvent(3, "level-3", marketing::LevelStatus::Skip, 12.5f, std::nullopt);
    const Json data = Last("level");
    EXPECT_EQ(data["old_level"], 2);
    EXPECT_EQ(data["new_level"], 3);
    EXPECT_EQ(data["progress_type"], "skip");
    EXPECT_EQ(data["progress_detail"], "experience");
    EXPECT_EQ(data["level_id"], "level-3");
    // A value without a name throws and is not sent under some substitute.
    EXPECT_THROW(platform->LogLevelEvent(3, "level-3", static_cast<marketing::LevelStatus>(4), 1, std::nullopt),
                 std::out_of_range);
}

}  // namespace
}  // namespace pulsegram
