#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/UI/PrivacyPolicyPanel.h"
#include "MarketingSDK/Modules/Anzu/AnzuService.h"
#include "MarketingSDK/Modules/AppsFlyer/AppsFlyerService.h"
#include "MarketingSDK/Modules/Facebook/FacebookService.h"
#include "MarketingSDK/Modules/Firebase/FirebaseService.h"
#include "MarketingSDK/Modules/GameAnalytics/GameAnalyticsService.h"
#include "MarketingSDK/Modules/IronSource/IronSourceService.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/GameFixture.h"
#include "support/LoopbackServer.h"

namespace test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// SetUp puts this in front of the type names that it writes into the settings.
constexpr const char* kProduction = "Tervalon.MarketingSDK.Production.";

/// The game with every production platform named in its settings. The services' stand-ins answer as the test says.
class MarketingPlatformsTest : public GameFixture {
protected:
    // Held by both request handlers and by Reports(), because the handlers run on the servers'
    // threads while the test steps the game.
    std::mutex lock;
    std::vector<std::string> reports;
    bool gdprApplies = false;
    LoopbackServer location, collector;  // after what they answer with, so that they stop first
    // The value has to differ from 30, the cooldown the game keeps without a usable remote value,
    // or the tests could not tell whether it was applied.
    std::map<std::string, std::string> remoteValues{{"CheckPointInterstitialCooldown", "45"}};
    // While this is false, Serve leaves the fetch waiting. A test can set it later to let the
    // answer arrive after loading.
    bool answerFetch = true;

    // These return the shared instances that the SDK itself calls, so a callback raised on one of
    // them reaches the running game.
    marketing::LocalIronSourceService& ironSource() { return engine::Shared<marketing::LocalIronSourceService>(); }
    marketing::LocalFirebaseService& firebase() { return engine::Shared<marketing::LocalFirebaseService>(); }
    marketing::LocalGameAnalyticsService& gameAnalytics() {
        return engine::Shared<marketing::LocalGameAnalyticsService>();
    }
    marketing::LocalFacebookService& facebook() { return engine::Shared<marketing::LocalFacebookService>(); }
    marketing::LocalAppsFlyerService& appsFlyer() { return engine::Shared<marketing::LocalAppsFlyerService>(); }
    marketing::LocalAnzuService& anzu() { return engine::Shared<marketing::LocalAnzuService>(); }

    void SetUp() override {
        // The flag is read at the time of the request, so a test can still set it after SetUp, as
        // long as it does so before booting.
        location.server.Get("/gdpr", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard held(lock);
            response.set_content(gdprApplies ? R"({"gdpr_applies": true, "country_code": "DE"})"
                                             : R"({"gdpr_applies": false, "country_code": "TR"})",
                                 "application/json");
        });
        collector.server.Get("/", [this](const httplib::Request& request, httplib::Response&) {
            const std::lock_guard held(lock);
            // Parameter values arrive decoded, and the two are joined by a space, as in
            // "level_finished&more 0.02".
            reports.push_back(request.get_param_value("placement") + " " + request.get_param_value("revenue"));
        });
        // The addresses are known once the servers have started, so this comes before the settings
        // are put together.
        const std::string locationUrl = location.Start(), collectorUrl = collector.Start();

        const auto name = [](const char* rest) { return std::string(kProduction) + rest; };
        auto settings = nlohmann::json::parse(*engine::Assets().ReadText("MarketingSettings.json"));
        // A merge patch replaces the keys named here and keeps the others. The JSON library reads
        // a braced list made up of pairs that begin with a string as an object and other lists as
        // an array. So the three analytics names replace the old array as a whole, while
        // SDKConfigs is merged key by key.
        settings.merge_patch({
            {"AnalyticsPlatformTypeName",
             {name("Analytics.FirebaseAnalyticsPlatform"), name("Analytics.GameAnalyticsPlatform"),
              name("Analytics.FacebookModule.FacebookAnalyticsPlatform")}},
            {"AdPlatformTypeName", name("Ads.Ironsource.IronSourceAdPlatform")},
            {"NativeAdPlatformTypeName", name("NativeAds.AnzuAdapter.AnzuNativeAdPlatform")},
            {"AppTrackingPlatformTypeName", name("AppTracking.Appsflyer.AppsflyerAppTrackingPlatform")},
            {"RemoteConfigPlatformTypeName", name("RemoteConfig.FirebaseRemoteConfigPlatform")},
            {"RemoteNotificationPlatformTypeName", name("Notification.FirebaseRemoteNotificationPlatform")},
            {"GDPRPlatformTypeName", name("DataCollection.TervalonGDPRPlatform")},
            {"ATTPlatformTypeName", name("DataCollection.SystemATTPlatform")},
            {"GDPRLocationUrl", locationUrl},
            {"ImpressionReportUrl", collectorUrl},
            {"TokenSalt", "salt"},
            {"SDKConfigs",
             {{"IronSourceAndroidAppId", "iron"},
              {"GameAnalyticsAndroidGameKey", "game"},
              {"GameAnalyticsAndroidSecretKey", "secret"},
              {"FacebookAppId", "face"},
              {"AppsflyerDevKey", "dev"},
              {"AppsflyerAndroidAppID", "com.example"},
              {"AnzuAndroidAppKey", "anzu"}}},
        });
        engine::Assets().Define("MarketingSettings", settings.dump());
    }

    /// What the services do of their own accord, once they are asked.
    void Serve() {
        marketing::LocalFirebaseService& service = firebase();
        while (!service.dependencyChecks.empty()) {
            // The callback is moved out and popped before it runs, so it may change the queue
            // without touching the entry being run.
            const auto check = std::move(service.dependencyChecks.front());
            service.dependencyChecks.pop_front();
            check(marketing::FirebaseDependencyStatus::Available);
        }
        while (!service.installationsIds.empty()) {
            // Here the callback runs from the head of the queue and is popped afterwards, so it
            // must not remove entries itself.
            service.installationsIds.front()("installation");
            service.installationsIds.pop_front();
        }
        while (!service.installationsTokens.empty()) {
            service.installationsTokens.front()("installation-token");
            service.installationsTokens.pop_front();
        }
        service.Complete("SetRemoteDefaults");
        // Recorded calls stay on record, so once a fetch has been asked for this branch runs on
        // every pass. Values and status are filled in before the fetch completes, so that whoever
        // is told of it finds them there.
        if (answerFetch && !service.CallsStartingWith("FetchRemote").empty()) {
            service.remoteValues = remoteValues;
            service.lastFetchInfo.status = marketing::FirebaseFetchInfo::Status::Success;
            service.Complete("FetchRemote");
        }
        // Comes after the fetch, so that an activation requested by the fetch's callback can be
        // completed in the same pass.
        service.Complete("ActivateRemote");
        // The exchange returns the old flag and sets it, which lets the callback through once. It
        // has to stand after the check for Init: evaluated first, it would use up the flag before
        // the SDK had asked, and the completion would never be sent.
        if (!ironSource().CallsStartingWith("Init(").empty() && !std::exchange(ironSourceStarted, true)) {
            ironSource().OnInitializationCompleted();
        }
        if (!facebook().pendingInits.empty()) facebook().FinishInit(true);
    }

    bool Play(const std::function<bool()>& until, float limitSeconds) {
        // The limit is game time at 30 frames a second, so 30 seconds are at most 900 frames. Real
        // time passes only through the work done and the short sleep.
        for (int frame = 0; frame < limitSeconds * 30 && !until(); ++frame) {
            Serve();
            app.Frames(1, 30);
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // for the loopback servers
        }
        // Asked once more, so that a condition met by the very last frame still counts. The
        // condition is therefore called again after it has come true and must bear that.
        return until();
    }

    // Unlike Boot, this does not wait for the menu, because the wait there never calls Serve.
    // Follow it with Play.
    void BootServed() {
        engine::Prefs().SetString("nickname", "Tester");
        engine::CurrentScene().Load("Main");
    }

    // State() goes through the instance, which is null until the scene has created it, so the
    // pointer is tested first.
    bool AtMenu() { return game::GameManager::Instance && State() == game::GameState::Menu; }

    void Refuse() {
        marketing::PrivacyPolicyPanel* panel = nullptr;
        // The condition also stores the panel it finds. Play asks it a last time before returning,
        // so on success the pointer is set and belongs to that final state.
        ASSERT_TRUE(Play([&] { return (panel = engine::CurrentScene().Find<marketing::PrivacyPolicyPanel>()); }, 20));
        app.Advance(0.5f);
        // Goes through the pointer at the button's place on screen, so the panel has to be laid
        // out and uncovered for the refusal to count.
        app.Tap(panel->gdprPanelRejectButton->node().Get<engine::UiRect>()->ScreenRect().Center());
    }

    std::size_t Reports() {
        const std::lock_guard held(lock);
        return reports.size();
    }

    // The ampersand in the placement tests the escaping of the report's address: left as it is, it
    // would end the parameter and the collector would read "level_finished".
    static marketing::IronSourceImpressionData Impression() {
        return {.auctionId = "auction",
                .adUnit = "interstitial",
                .placement = "level_finished&more",
                .adNetwork = "Google AdMob",
                .revenue = 0.02,
                .precision = "exact"};
    }

    // Set by Serve when it reports that the ad service has started, so that this happens once in a
    // test.
    bool ironSourceStarted = false;
};

TEST_F(MarketingPlatformsTest, ALevelReachesEveryService) {
    BootServed();
    ASSERT_TRUE(Play([&] { return AtMenu(); }, 30));
    EXPECT_EQ(marketing::MarketingSDK::Ads().InterstitialCooldown(), 45);  // fetched during loading

    Game().StartGameplay();
    // Nobody steers, so the level may end either way, and the checks below follow whichever result
    // came out.
    ASSERT_TRUE(
        Play([&] { return State() == game::GameState::FinishSuccess || State() == game::GameState::FinishFail; }, 120));
    const std::string result = State() == game::GameState::FinishSuccess ? "Success" : "Fail";
    // The progression event says "Complete" where the level event says "Success"; a failure is
    // "Fail" in both.
    const std::string progression = result == "Success" ? "Complete" : "Fail";

    EXPECT_THAT(firebase().CallsStartingWith("LogEvent(LevelEvent"), Contains(HasSubstr("LevelStatus='Start'")));
    EXPECT_THAT(firebase().CallsStartingWith("LogEvent(LevelEvent"),
                Contains(HasSubstr("LevelStatus='" + result + "'")));
    EXPECT_THAT(gameAnalytics().CallsStartingWith("NewProgressionEvent"), Contains(HasSubstr("Start")));
    EXPECT_THAT(gameAnalytics().CallsStartingWith("NewProgressionEvent"), Contains(HasSubstr(progression)));
    EXPECT_THAT(facebook().CallsStartingWith("LogAppEvent(LevelEvent"),
                Contains(HasSubstr("LevelStatus='" + result + "'")));

    const auto impressionEvents = [&] { return firebase().CallsStartingWith("LogEvent(ad_impression").size(); };
    // The level may have logged impressions of its own, so the difference is checked and not the
    // total.
    const std::size_t impressionEventsBefore = impressionEvents();
    ironSource().OnImpressionSuccess(Impression());
    // A single impression is logged as six events whose names begin with ad_impression.
    EXPECT_EQ(impressionEvents() - impressionEventsBefore, 6u);
    EXPECT_THAT(appsFlyer().CallsStartingWith("SendEvent(ad_revenue"), Contains(HasSubstr("af_revenue=0.02000")));
    EXPECT_THAT(appsFlyer().CallsStartingWith("LogAdRevenue("), Contains(HasSubstr("IronSource, 0.02, USD")));
    // The report crosses a real connection, so frames are stepped until it is in. The count has to
    // be exactly 1, which also means that the level itself sent none.
    ASSERT_TRUE(Play([&] { return Reports() == 1; }, 10));
    EXPECT_EQ(reports[0], "level_finished&more 0.02");

    // Where the rules do not apply, the player's data is collected throughout the run.
    const std::vector<std::string> collection = firebase().CallsStartingWith("SetAnalyticsCollectionEnabled");
    EXPECT_THAT(collection, Contains("SetAnalyticsCollectionEnabled(true)"));
    EXPECT_THAT(collection, ::testing::Not(Contains("SetAnalyticsCollectionEnabled(false)")));
    app.log.Clear();  // the services' own warnings, as the attribution module writes for each revenue
}

TEST_F(MarketingPlatformsTest, ARefusalReachesEveryService) {
    // Has to be set before the boot, since the game asks for the location while it loads.
    gdprApplies = true;
    BootServed();
    Refuse();
    ASSERT_TRUE(Play([&] { return AtMenu(); }, 30));
    ASSERT_FALSE(marketing::MarketingSDK::DataCollectionManager().IsDataSharable());

    // Each service hears the refusal last, whatever it heard before the player was asked.
    const auto last = [](const marketing::CallRecorder& service, std::string_view call) {
        const std::vector<std::string> calls = service.CallsStartingWith(call);
        // A service that was never told gives "none", which shows up as a readable mismatch and
        // avoids taking the last entry of an empty list.
        return calls.empty() ? std::string("none") : calls.back();
    };
    EXPECT_EQ(last(firebase(), "SetAnalyticsCollectionEnabled"), "SetAnalyticsCollectionEnabled(false)");
    EXPECT_EQ(last(gameAnalytics(), "SetEnabledEventSubmission"), "SetEnabledEventSubmission(false)");
    EXPECT_EQ(last(facebook(), "SetAutoLogAppEventsEnabled"), "SetAutoLogAppEventsEnabled(false)");
    EXPECT_EQ(last(facebook(), "SetAdvertiserIDCollectionEnabled"), "SetAdvertiserIDCollectionEnabled(false)");
    // Here a refusal is true, as the call asks for anonymity and not for permission.
    EXPECT_EQ(last(appsFlyer(), "AnonymizeUser"), "AnonymizeUser(true)");
    EXPECT_EQ(last(ironSource(), "SetConsent"), "SetConsent(false)");
    EXPECT_EQ(last(anzu(), "SetGdprConsent"), "SetGdprConsent(false)");
    // TearDown fails a test on any error left in the log, so what was written during this one is
    // dropped first.
    app.log.Clear();
}

TEST_F(MarketingPlatformsTest, ALateRemoteValueChangesNothing) {
    answerFetch = false;
    BootServed();
    ASSERT_TRUE(Play([&] { return AtMenu(); }, 30));  // loading waits a little for the fetch, then goes on
    ASSERT_FALSE(marketing::MarketingSDK::RemoteConfig().IsRemoteFetched());
    // From here on Serve answers the fetch that has been waiting since loading.
    answerFetch = true;
    ASSERT_TRUE(Play([&] { return marketing::MarketingSDK::RemoteConfig().IsRemoteFetched(); }, 5));
    // The value 45 has arrived by now, but the cooldown was settled during loading and stays at 30
    // for this run.
    EXPECT_EQ(marketing::MarketingSDK::Ads().InterstitialCooldown(), 30);
}

TEST_F(MarketingPlatformsTest, AnUnreadableRemoteValueChangesNothing) {
    // The fetch itself succeeds, but the text cannot be read as a number, so the cooldown stays at
    // 30 and the message is logged once.
    remoteValues = {{"CheckPointInterstitialCooldown", "soon"}};
    BootServed();
    ASSERT_TRUE(Play([&] { return AtMenu(); }, 30));
    EXPECT_EQ(marketing::MarketingSDK::Ads().InterstitialCooldown(), 30);
    EXPECT_EQ(app.log.Count("\"CheckPointInterstitialCooldown\" value is not valid which coming from Firebase."), 1);
    app.log.Clear();
}

// Derives straight from GameFixture, so none of the platforms and addresses from the SetUp above
// are in its settings.
class ShippedSettingsTest : public GameFixture {};

TEST_F(ShippedSettingsTest, TheGameContactsNobodyAndWarnsOfNothing) {
    // Atomic, so that the count holds even if the transport is called from another thread.
    std::atomic<int> requests = 0;
    // Put in place before the boot, so that requests made while loading are counted too. The empty
    // response stands in for the network.
    engine::Http().transport = [&](const engine::HttpRequest&, std::stop_token) {
        ++requests;
        return engine::HttpResponse{};
    };
    Boot();
    Game().StartGameplay();
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return State() == game::GameState::FinishSuccess || State() == game::GameState::FinishFail; }, 120));
    // Gives anything sent with a delay another 15 seconds of game time to show itself before the
    // count is checked.
    app.Advance(15);
    EXPECT_EQ(requests, 0);
    EXPECT_THAT(app.log.Warnings(), IsEmpty());
}

}  // namespace
}  // namespace test
