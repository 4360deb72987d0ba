/*
 * Checks the IronSource platform against a local service that records calls as text and lets a
 * test fire its callbacks. The tests follow adverts from the service to the platform's events,
 * above all the rewarded videos, whose reward may come before or after the close. Others send
 * impression reports to a small HTTP server on this machine, to check their encoding, their
 * retries and that they hold up neither frames nor quitting. Most waits run on the app's simulated
 * clock, while those for the server's thread use WaitUntil.
 */
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "MarketingSDK/Modules/IronSource/IronSourceAdPlatform.h"
#include "SdkTest.h"
#include "engine/platform/Device.h"

namespace test {
namespace {

using marketing::IronSourceAdPlatform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AdMediationTest : public SdkTest {
protected:
    engine::Object root;
    marketing::Settings settings;
    // The platform is not handed this object; both sides reach the same shared instance.
    marketing::LocalIronSourceService& service = engine::Shared<marketing::LocalIronSourceService>();
    std::unique_ptr<IronSourceAdPlatform> platform;
    std::vector<std::string> reports;

    AdMediationTest() {
        settings.SDKConfigs.IronSourceAndroidAppId = "app-key";
        settings.TokenSalt = "salt";
    }

    // Each call replaces the platform and subscribes to the new one's events. Tests change the
    // settings first, so that the new platform starts with them.
    IronSourceAdPlatform& Make() {
        platform = std::make_unique<IronSourceAdPlatform>(root, settings);
        platform->OnRewardedClosed.Subscribe(&root, [this](marketing::Text unit, bool success, bool earned) {
            reports.push_back(fmt::format("closed {} {} {}", unit, success, earned));
        });
        platform->OnRewardedMissedOpportunity.Subscribe(
            &root, [this](marketing::Text unit) { reports.push_back("missed " + unit); });
        return *platform;
    }

    // The ampersand, the spaces and the equals sign would break a query string if they were sent
    // as they are.
    static marketing::IronSourceImpressionData Impression(std::string adUnit) {
        return {.auctionId = "auc&1",
                .adUnit = std::move(adUnit),
                .country = "DE",
                .placement = "Level End&x=1",
                .adNetwork = "Google AdMob",
                .revenue = 0.0125,
                .precision = "exact"};
    }
};

TEST_F(AdMediationTest, StartsTheServiceOnlyWithAnAppKey) {
    settings.SDKConfigs.IronSourceAndroidAppId = "";
    Make().Initialize(true);
    EXPECT_TRUE(service.CallsStartingWith("Init(").empty());
    EXPECT_EQ(app.log.Count("IronSource, App Key not set canceling initialization."), 1);

    settings.SDKConfigs.IronSourceAndroidAppId = "app-key";
    // At this log level the adapters' debug output must stay off, which is checked below.
    settings.LogLevel = marketing::LogLevel::Warning;
    Make().Initialize(false);
    EXPECT_THAT(service.CallsStartingWith("Init("), ElementsAre("Init(app-key, BANNER INTERSTITIAL REWARDED_VIDEO)"));
    EXPECT_THAT(service.CallsStartingWith("SetConsent("), ElementsAre("SetConsent(false)"));
    EXPECT_TRUE(service.CallsStartingWith("SetAdaptersDebug").empty());
    // Asking the service to start is not enough; the platform counts as initialized only once the
    // service calls back.
    EXPECT_FALSE(platform->IsInitialized);
    service.OnInitializationCompleted();
    EXPECT_TRUE(platform->IsInitialized);

    platform->DataSharableChanged(true);
    EXPECT_EQ(service.calls.back(), "SetConsent(true)");
}

TEST_F(AdMediationTest, BannerPositionAndHeight) {
    // A position with no counterpart falls back to the bottom, which the service is given as 2.
    // TopRight becomes the top, given as 1, without a warning.
    settings.BannerPosition = marketing::BannerPosition::CenterLeft;
    Make().LoadBanner();
    EXPECT_EQ(app.log.Count("IronSource, unsupported banner position. Returning BOTTOM position."), 1);
    EXPECT_EQ(service.calls.back(), "LoadBanner(320, 50, 2)");

    app.log.Clear();
    settings.BannerPosition = marketing::BannerPosition::TopRight;
    Make().LoadBanner();
    EXPECT_EQ(app.log.Warnings().size(), 0u);
    EXPECT_EQ(service.calls.back(), "LoadBanner(320, 50, 1)");

    // 1600 by 2560 pixels at 320 dpi is 5 by 8 inches, about 9.4 across the diagonal. At 320 dpi
    // one Android density unit is 2 pixels, so 180 pixels are 90 units, and the 100 pixels of the
    // small screen are 50.
    engine::Screen() = {.size = {1600, 2560}, .dpi = 320};
    engine::Device().platform = engine::Platform::Android;
    EXPECT_FLOAT_EQ(platform->GetBannerHeight(), 180);
    engine::Screen() = {.size = {720, 1280}, .dpi = 320};  // 4.6 inches
    EXPECT_FLOAT_EQ(platform->GetBannerHeight(), 100);
}

TEST_F(AdMediationTest, ARewardedVideoIsEarnedOnlyByTheRewardedCallback) {
    Make();
    // Nothing is ready yet, so this show is reported as missed and does not reach the service.
    platform->ShowRewarded();
    service.OnRewardedVideoReady({"a1"});
    EXPECT_TRUE(platform->IsRewardedAvailable());
    platform->ShowRewarded();
    service.OnRewardedVideoOpened({"a1"});
    platform->ShowRewarded();  // opened: no longer ready
    service.OnRewardedVideoRewarded("placement", {"a1"});
    service.OnRewardedVideoClosed({"a1"});

    service.OnRewardedVideoReady({"a2"});
    platform->ShowRewarded();
    service.OnRewardedVideoClosed({"a2"});
    // A close without a reward is reported only when the wait for a late one is over, so the test
    // has to outlast it.
    app.Advance(IronSourceAdPlatform::LateRewardSeconds + 0.1f);

    service.OnRewardedVideoShowFailed({.code = 7, .description = "no"}, {"a3"});
    EXPECT_THAT(reports, ElementsAre("missed rewardedvideo", "missed rewardedvideo", "closed rewardedvideo true true",
                                     "closed rewardedvideo true false", "closed rewardedvideo false false"));
    // Of the four shows, only those for a1 and a2 were made while a video was ready.
    EXPECT_EQ(service.CallsStartingWith("ShowRewardedVideo").size(), 2u);
}

// The service promises no order between the reward and the close of a video.
TEST_F(AdMediationTest, AVideoPaysWhetherItsRewardComesJustBeforeOrJustAfterItsClose) {
    Make();
    const struct {
        const char* order;
        float rewardAfterClose;  // seconds of real time; negative: before the close; 0: no reward
        bool reportedAtClose;
        const char* report;
    } cases[] = {
        {"reward, then close", -0.5f, true, "closed rewardedvideo true true"},
        {"close, then reward", 0.5f, false, "closed rewardedvideo true true"},
        {"close, and no reward", 0, false, "closed rewardedvideo true false"},
        {"close, then a reward too late", 1.5f, false, "closed rewardedvideo true false"},
    };
    for (const auto& c : cases) {
        reports.clear();
        service.OnRewardedVideoReady({"a"});
        platform->ShowRewarded();
        service.OnRewardedVideoOpened({"a"});
        app.Advance(5);
        // For -0.5 the reward comes half a second before the close, so the close can be reported
        // as paid at once.
        if (c.rewardAfterClose < 0) {
            service.OnRewardedVideoRewarded("placement", {"a"});
            app.Advance(-c.rewardAfterClose);
        }
        service.OnRewardedVideoClosed({"a"});
        // Without a reward in hand, the platform holds the report back at the close.
        EXPECT_EQ(reports.size(), c.reportedAtClose ? 1u : 0u) << c.order;
        // At 0.5 seconds the reward still falls within the wait and pays; at 1.5 the video has
        // already been reported as unpaid.
        if (c.rewardAfterClose > 0) {
            app.Advance(c.rewardAfterClose);
            service.OnRewardedVideoRewarded("placement", {"a"});
        }
        // Long enough for any wait to end, so a missing or a doubled report would show.
        app.Advance(2);
        EXPECT_THAT(reports, ElementsAre(c.report)) << c.order;
    }
}

TEST_F(AdMediationTest, ALateRewardNeverPaysTheNextVideo) {
    Make();
    service.OnRewardedVideoReady({"a1"});
    platform->ShowRewarded();
    service.OnRewardedVideoOpened({"a1"});
    service.OnRewardedVideoClosed({"a1"});
    app.Advance(2);
    // The first video has been reported as unpaid by now, so its reward has nothing left to pay.
    service.OnRewardedVideoRewarded("placement", {"a1"});

    engine::Time().scale = 0;  // the wait for a reward is on real time, which runs on while the game is paused
    service.OnRewardedVideoReady({"a2"});
    // The same reward again, now while the second video is ready but not yet shown. It must not be
    // kept and paid out at that video's close.
    service.OnRewardedVideoRewarded("placement", {"a1"});
    platform->ShowRewarded();
    service.OnRewardedVideoOpened({"a2"});
    service.OnRewardedVideoClosed({"a2"});
    app.Advance(2);
    EXPECT_THAT(reports, ElementsAre("closed rewardedvideo true false", "closed rewardedvideo true false"));
}

TEST_F(AdMediationTest, ImpressionsAreSortedByTheirAdUnit) {
    Make();
    std::vector<std::string> seen;
    platform->OnRewardedImpression.Subscribe(&root, [&](marketing::Text unit, const marketing::AdInfo& info) {
        seen.push_back(fmt::format("rewarded {} {}", unit, info.Revenue));
    });
    platform->OnInterstitialImpression.Subscribe(&root, [&](marketing::Text unit, const marketing::AdInfo& info) {
        seen.push_back(fmt::format("interstitial {} {}", unit, info.Revenue));
    });
    platform->OnInterstitialImpressionReady.Subscribe(
        &root, [&](const marketing::AdInfo& info) { seen.push_back("ready " + marketing::NameOf(info.AdType)); });
    // An impression without revenue is passed on with a revenue of 0.
    auto noRevenue = Impression("Rewarded_Video");
    noRevenue.revenue.reset();
    // The unit is matched without regard to case, yet the event carries it as the service wrote
    // it.
    service.OnImpressionSuccess(noRevenue);
    service.OnImpressionSuccess(Impression("Interstitial"));
    service.OnImpressionDataReady(Impression("INTERSTITIAL"));
    // A unit of another kind raises none of these events and is only logged.
    service.OnImpressionSuccess(Impression("offerwall"));
    EXPECT_THAT(seen,
                ElementsAre("rewarded Rewarded_Video 0", "interstitial Interstitial 0.0125", "ready Interstitial"));
    EXPECT_EQ(app.log.Count("AdUnit type : offerwall"), 1);
}

TEST_F(AdMediationTest, TheReportQueryEncodesEveryValue) {
    marketing::AdInfo info;
    info.AuctionId = "auc&1";
    info.Placement = "Level End&x=1";
    // The letter is sent as its two UTF-8 bytes, C3 and BC, each with its own percent sign.
    info.NetworkName = "ü net";
    info.Revenue = 0.0125;
    info.LifetimeRevenue = 2;
    const std::string query = Make().ImpressionQuery(info);
    EXPECT_THAT(query, HasSubstr("&auction_id=auc%261&"));
    EXPECT_THAT(query, HasSubstr("&placement=Level%20End%26x%3D1&"));
    EXPECT_THAT(query, HasSubstr("&ad_network=%C3%BC%20net&"));
    EXPECT_THAT(query, HasSubstr("&revenue=0.0125&"));
    EXPECT_THAT(query, HasSubstr("&lifetime_revenue=2&"));
    // The token is made from the plain auction id, not from its encoded form.
    EXPECT_THAT(query, HasSubstr("?token=" + marketing::SecurityUtils::GenerateToken("auc&1", "salt") + "&"));
    EXPECT_THAT(query, HasSubstr("&platform=editor&"));
}

/// A collector that refuses as many reports as it is told to.
class ImpressionReportTest : public AdMediationTest {
protected:
    // The server answers on a thread of its own, so the handler and the test share the list and
    // the counter under this lock.
    std::mutex lock;
    std::vector<httplib::Params> received;
    int refusals = 0;
    LoopbackServer collector;  // last, so that it stops first

    ImpressionReportTest() {
        collector.server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard held(lock);
            // Recorded before the refusal is decided, so Received counts every attempt, refused or
            // not.
            received.push_back(request.params);
            if (refusals > 0) {
                --refusals;
                response.status = 503;
            }
        });
        settings.ImpressionReportUrl = collector.Start();
    }

    std::size_t Received() {
        const std::lock_guard held(lock);
        return received.size();
    }
};

TEST_F(ImpressionReportTest, ValuesArriveWholeAndARefusalIsTriedAgainAMinuteLater) {
    refusals = 1;
    Make();
    service.OnImpressionSuccess(Impression("interstitial"));
    ASSERT_TRUE(app.WaitUntil([&] { return Received() == 1; }));
    EXPECT_TRUE(app.WaitUntil([&] { return app.log.Count("Error message: ") == 1; }));
    // The retry is due after 60 seconds: none may come at 59, and one must have come by 60.5.
    app.Advance(59);
    EXPECT_EQ(Received(), 1u);
    app.Advance(1.5f);
    ASSERT_TRUE(app.WaitUntil([&] { return Received() == 2; }));
    EXPECT_TRUE(app.WaitUntil([&] { return app.log.Count("AdInfo successfully sent to tervalon server.") == 1; }));
    // Time for two more retries, to show that an accepted report is not sent again.
    app.Advance(120);
    EXPECT_EQ(Received(), 2u);

    // The server has decoded the query, so the values are compared in their plain form.
    const httplib::Params& values = received.back();
    const auto value = [&](const char* key) { return values.find(key)->second; };
    EXPECT_EQ(value("placement"), "Level End&x=1");
    EXPECT_EQ(value("auction_id"), "auc&1");
    EXPECT_EQ(value("ad_network"), "Google AdMob");
    EXPECT_EQ(value("revenue"), "0.0125");
    EXPECT_EQ(value("token"), marketing::SecurityUtils::GenerateToken("auc&1", "salt"));
    EXPECT_EQ(value("country"), "DE");
    EXPECT_EQ(values.size(), 20u);
}

TEST_F(ImpressionReportTest, ThreeRefusalsDropTheReport) {
    // More than the platform will ever try, so no attempt succeeds.
    refusals = 10;
    Make();
    service.OnImpressionSuccess(Impression("banner"));
    for (int i = 0; i < 5; ++i) {
        // The expected counts are 1, 2, 3, 3 and 3: the last two rounds give a fourth attempt its
        // chance to appear. The wait's own result is not used, since the checks after the loop
        // decide.
        app.WaitUntil([&] { return Received() == std::size_t(std::min(i + 1, 3)); }, 2);
        app.Advance(61);
    }
    EXPECT_EQ(Received(), 3u);
    EXPECT_EQ(app.log.Count("Error message: "), 3);
}

TEST_F(AdMediationTest, AStalledCollectorHoldsUpNoFrameAndNoQuit) {
    // Atomic because the server's thread sets it while the test's thread reads it.
    std::atomic<bool> asked = false;
    LoopbackServer stalled;
    stalled.server.Get("/", [&](const httplib::Request&, httplib::Response&) {
        asked = true;
        // Longer than the one second allowed below, so any step that waited for the answer would
        // fail the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    });
    settings.ImpressionReportUrl = stalled.Start();
    Make();
    service.OnImpressionSuccess(Impression("interstitial"));
    // From here on the request is known to be in progress, so the frames, the platform's end and
    // the quit all happen while it is unanswered.
    ASSERT_TRUE(app.WaitUntil([&] { return asked.load(); }));
    const auto start = std::chrono::steady_clock::now();
    app.Advance(5);
    platform.reset();
    app.Quit();
    // This clock measures the time that really passes, which the 5 simulated seconds above hardly
    // add to.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace test
