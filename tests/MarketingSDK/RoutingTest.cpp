/*
 * Follows advert events from the ad manager to the analytics and attribution services, and checks
 * the conversion value that attribution keeps. The test platforms are registered under names, the
 * settings select them by those names, and the SDK creates them itself, so a test never holds one.
 * They write what they hear into one static list instead, which is cleared after start-up and then
 * compared. Counts and the conversion value live in the preferences, where the tests also plant
 * values.
 */
#include "MarketingSDK/Core/Ads/AdPlatformBase.h"
#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"
#include "MarketingSDK/Core/AppTracking/AppTrackingManager.h"
#include "MarketingSDK/Core/AppTracking/AppTrackingPlatformBase.h"
#include "MarketingSDK/Dummy/DummyAdPlatform.h"
#include "SdkTest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

/// What the services were told, as "Operation(argument, ...)".
struct Heard {
    // Static because the SDK creates the platforms and the tests have no handle on them. Analytics
    // and attribution write to the same list, so the order between the two can be checked as well.
    static inline std::vector<std::string> calls;
};

/// An advert service that has nothing to show.
class EmptyAdPlatform : public marketing::AdPlatformBase {
public:
    EmptyAdPlatform(engine::Object& root, marketing::Settings& settings) : AdPlatformBase(root, settings, "Empty") {}

    // Reports the end of the initialization from within the call, so the platform needs no frames
    // to become ready.
    void Initialize(bool) override { InitializeFinished(); }
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialAvailable() const override { return false; }
    // With nothing to show, a request ends in a missed opportunity, which is the event that the
    // routing test follows.
    void ShowInterstitial() override { OnInterstitialMissedOpportunity("inter"); }
    void LoadRewarded() override {}
    bool IsRewardedAvailable() const override { return false; }
    void ShowRewarded() override { OnRewardedMissedOpportunity("reward"); }
};

// Writes down a few operations with the origin, which tells one request from another. An operation
// that is not overridden here leaves no trace in Heard, so the exact lists in the tests cover just
// these.
class ListeningAnalytics : public marketing::AnalyticsPlatformBase {
public:
    ListeningAnalytics(engine::Object& root, marketing::Settings& settings)
        : AnalyticsPlatformBase(root, settings, "Listening") {}

    void Initialize(bool) override { InitializeFinished(); }
    void LogRewardedAdShowFailedEvent(marketing::Text, marketing::Text, marketing::Text origin, marketing::Text,
                                      marketing::AdFailReason) override {
        Heard::calls.push_back("RewardedShowFailed(" + origin + ")");
    }
    void LogRewardedMissedOpportunityEvent(marketing::Text, marketing::Text, marketing::Text origin) override {
        Heard::calls.push_back("RewardedMissed(" + origin + ")");
    }
    void LogRewardedAdRewardEarnedEvent(marketing::Text, marketing::Text, marketing::Text origin) override {
        Heard::calls.push_back("RewardEarned(" + origin + ")");
    }
    // This operation is given no origin, so the entry is the bare name.
    void LogInterstitialMissedOpportunityEvent(marketing::Text, marketing::Text) override {
        Heard::calls.push_back("InterstitialMissed");
    }
};

// The "Track:" prefix separates these entries from the analytics ones, since both services report
// a missed rewarded video to the same list.
class ListeningAttribution : public marketing::AppTrackingPlatformBase {
public:
    using AppTrackingPlatformBase::AppTrackingPlatformBase;

    void TrackRewardedMissedOpportunityEvent() override { Heard::calls.push_back("Track:RewardedMissed"); }
    // fmt writes a double in its shortest form, so a revenue of 0.0 is recorded as 0 and one of
    // 1.5 as 1.5.
    void TrackAdRevenueEvent(const marketing::AdRevenue& ad) override {
        Heard::calls.push_back(fmt::format("Track:Revenue({})", ad.revenue));
    }
    void UpdateConversionValue(int value) override { Heard::calls.push_back(fmt::format("Track:Value({})", value)); }
};

/// Hears every analytics operation.
class EveryAnalyticsCall : public marketing::AnalyticsPlatformBase {
public:
    using Text = marketing::Text;
    using Parameters = marketing::Parameters;
    using AdInfo = marketing::AdInfo;
    using AdFailReason = marketing::AdFailReason;

    EveryAnalyticsCall(engine::Object& root, marketing::Settings& settings)
        : AnalyticsPlatformBase(root, settings, "Every") {}

    void Initialize(bool) override { InitializeFinished(); }
    // __func__ is the bare name of the enclosing method, so the entry here is "SetUserId".
    // Renaming a method also changes the text that the tests compare. An operation without such an
    // override would go unheard, and the dummy test could then pass with calls still getting
    // through.
    void SetUserId(Text) override { Hear(__func__); }
    void SetUserProperty(Text, Text) override { Hear(__func__); }
    void LogGenericEvent(Text) override { Hear(__func__); }
    void LogGenericEventWithValue(Text, float, const Parameters&) override { Hear(__func__); }
    void LogGenericEventWithParams(Text, const Parameters&) override { Hear(__func__); }
    void LogLevelEvent(int, Text, marketing::LevelStatus, float, const std::optional<Parameters>&) override {
        Hear(__func__);
    }

    void LogBannerAdLoadRequestedEvent(Text, Text) override { Hear(__func__); }
    void LogBannerAdLoadedEvent(Text, Text) override { Hear(__func__); }
    void LogBannerAdShownEvent(Text, Text) override { Hear(__func__); }
    void LogBannerAdClickedEvent(Text, Text) override { Hear(__func__); }
    void LogBannerAdImpressionEvent(Text, Text, Text, const AdInfo&) override { Hear(__func__); }

    void LogInterstitialAdLoadRequestedEvent(Text, Text) override { Hear(__func__); }
    void LogInterstitialAdLoadedEvent(Text, Text) override { Hear(__func__); }
    void LogInterstitialAdShownEvent(Text, Text) override { Hear(__func__); }
    void LogInterstitialAdShowFailedEvent(Text, Text, Text, Text, AdFailReason) override { Hear(__func__); }
    void LogInterstitialAdClickedEvent(Text, Text) override { Hear(__func__); }
    void LogInterstitialMissedOpportunityEvent(Text, Text) override { Hear(__func__); }
    void LogInterstitialAdImpressionEvent(Text, Text, Text, Text, const AdInfo&) override { Hear(__func__); }
    void LogInterstitialAdImpressionReadyEvent(Text, Text, const AdInfo&) override { Hear(__func__); }

    void LogRewardedAdLoadRequestedEvent(Text, Text) override { Hear(__func__); }
    void LogRewardedAdLoadedEvent(Text, Text) override { Hear(__func__); }
    void LogRewardedAdShownEvent(Text, Text, Text) override { Hear(__func__); }
    void LogRewardedAdShowFailedEvent(Text, Text, Text, Text, AdFailReason) override { Hear(__func__); }
    void LogRewardedAdRewardEarnedEvent(Text, Text, Text) override { Hear(__func__); }
    void LogRewardedMissedOpportunityEvent(Text, Text, Text) override { Hear(__func__); }
    void LogRewardedAdImpressionEvent(Text, Text, Text, Text, const AdInfo&) override { Hear(__func__); }
    void LogRewardedAdImpressionReadyEvent(Text, Text, const AdInfo&) override { Hear(__func__); }

    void LogNativeAdImpressionEarned(Text, Text) override { Hear(__func__); }
    void LogNativeAdPlaybackStarted(Text, Text) override { Hear(__func__); }
    void LogNativeAdReady(Text) override { Hear(__func__); }
    void LogNativeAdFailed(Text, Text) override { Hear(__func__); }

    void LogPurchaseEvent(Text, Text, Text, Text, double, Text, double, Text, std::optional<bool>) override {
        Hear(__func__);
    }

private:
    // The name has to come in as an argument: __func__ used in here would always read "Hear".
    static void Hear(const char* operation) { Heard::calls.emplace_back(operation); }
};

/// Hears every attribution operation.
class EveryAttributionCall : public marketing::AppTrackingPlatformBase {
public:
    using AppTrackingPlatformBase::AppTrackingPlatformBase;

    // No "Track:" prefix is added here; the entries are the bare method names, as in the analytics
    // class.
    void SetCustomerUserId(marketing::Text) override { Hear(__func__); }
    void TrackInterstitialClickEvent() override { Hear(__func__); }
    void TrackInterstitialImpressionEvent() override { Hear(__func__); }
    void TrackInterstitialMissedOpportunityEvent() override { Hear(__func__); }
    void TrackRewardedImpressionEvent() override { Hear(__func__); }
    void TrackRewardedMissedOpportunityEvent() override { Hear(__func__); }
    void TrackBannerImpressionEvent() override { Hear(__func__); }
    void TrackAdRevenueEvent(const marketing::AdRevenue&) override { Hear(__func__); }
    void UpdateConversionValue(int) override { Hear(__func__); }

private:
    static void Hear(const char* operation) { Heard::calls.emplace_back(operation); }
};

class RoutingTest : public SdkTest {
protected:
    RoutingTest() {
        // The list is static and would otherwise still hold the calls of the test before.
        Heard::calls.clear();
        // The registrations come before any start, because the settings refer to a platform by its
        // name alone.
        marketing::RegisterPlatform<EmptyAdPlatform>("Test.EmptyAdPlatform");
        marketing::RegisterPlatform<ListeningAnalytics>("Test.ListeningAnalytics");
        marketing::RegisterPlatform<ListeningAttribution>("Test.ListeningAttribution");
        marketing::RegisterPlatform<EveryAnalyticsCall>("Test.EveryAnalyticsCall");
        marketing::RegisterPlatform<EveryAttributionCall>("Test.EveryAttributionCall");
        // The dummy's adverts under another name, which the SDK routes as those of any platform.
        marketing::RegisterPlatform<marketing::DummyAdPlatform>("Test.DummyLookalike");
    }

    void Start(const std::string& adPlatform) {
        // The analytics entry is a list while the other two are single names. merge_patch replaces
        // a list as a whole, so the shipped analytics platforms are gone and the test's own is the
        // only one left.
        DefineSettings({{"AdPlatformTypeName", adPlatform},
                        {"AnalyticsPlatformTypeName", {"Test.ListeningAnalytics"}},
                        {"AppTrackingPlatformTypeName", "Test.ListeningAttribution"}});
        StartSdk();
        // Whatever the platforms heard during start-up is dropped, so a test sees only what it
        // causes itself.
        Heard::calls.clear();
    }

    /// Every format of the platform once, on an iPhone, where adverts also move the conversion value. Returns what
    /// the analytics and attribution services heard meanwhile, by operation.
    std::vector<std::string> ShowEveryFormat(const std::string& adPlatform) {
        engine::Device().platform = engine::Platform::IPhone;
        DefineSettings({{"AdPlatformTypeName", adPlatform},
                        {"AnalyticsPlatformTypeName", {"Test.EveryAnalyticsCall"}},
                        {"AppTrackingPlatformTypeName", "Test.EveryAttributionCall"},
                        {"DiscardInterstitialCooldown", true}});
        StartSdk();
        Heard::calls.clear();
        marketing::AdManager& ads = marketing::MarketingSDK::Ads();
        ads.LoadBanner();
        ads.ShowBanner("menu");
        ads.HideBanner();
        int interstitials = 0;
        ads.ShowInterstitial([&] { ++interstitials; }, "free", "menu");
        bool paid = false;
        ads.ShowRewarded([&](bool earned) { paid = earned; }, "free", "menu");
        // Nobody taps a button here: within these five seconds the adverts have to finish and pay
        // by themselves.
        app.Advance(5);
        // These two checks give the empty list of the dummy test its meaning, as they prove that
        // the adverts did run.
        EXPECT_EQ(interstitials, 1);
        EXPECT_TRUE(paid);
        return Heard::calls;
    }
};

TEST_F(RoutingTest, AMissedRewardedVideoCountsOnceInFiveSecondsOfGameTime) {
    Start("Test.EmptyAdPlatform");
    marketing::AdManager& ads = marketing::MarketingSDK::Ads();
    ads.ShowRewarded({}, "first");
    app.Advance(4);
    ads.ShowRewarded({}, "second");
    app.Advance(1.5f);
    ads.ShowRewarded({}, "third");
    // The requests come at 0, 4 and 5.5 seconds. The second falls within five seconds of the
    // first, so only its failure is logged. The third counts again, which shows that the time runs
    // from the last counted miss: measured from the second request, just 1.5 seconds would have
    // passed.
    EXPECT_THAT(Heard::calls, ElementsAre("Track:RewardedMissed", "RewardedMissed(first)", "RewardedShowFailed(first)",
                                          "RewardedShowFailed(second)", "Track:RewardedMissed", "RewardedMissed(third)",
                                          "RewardedShowFailed(third)"));
}

TEST_F(RoutingTest, TheDummyAdvertsReachNeitherAnalyticsNorAttribution) {
    // Goes by the platform's type name, not its class: the next test registers the same class
    // under another name, and its adverts are reported.
    EXPECT_THAT(ShowEveryFormat(marketing::AdManager::DummyPlatformTypeName), IsEmpty());
}

TEST_F(RoutingTest, AnotherPlatformsAdvertsReachBoth) {
    EXPECT_THAT(ShowEveryFormat("Test.DummyLookalike"),
                IsSupersetOf({"LogBannerAdShownEvent", "TrackBannerImpressionEvent", "LogInterstitialAdLoadedEvent",
                              "LogInterstitialAdShownEvent", "TrackInterstitialImpressionEvent",
                              "LogRewardedAdLoadedEvent", "LogRewardedAdShownEvent", "TrackRewardedImpressionEvent",
                              "LogRewardedAdRewardEarnedEvent", "UpdateConversionValue", "SetUserProperty"}));
}

class ConversionValueTest : public RoutingTest {
protected:
    // Asks the SDK anew each time, since one test restarts the app halfway and a reference kept
    // from before would belong to the old SDK.
    marketing::AppTrackingManager& Tracking() { return marketing::MarketingSDK::AppTracking(); }
};

TEST_F(ConversionValueTest, GrowsOnAnIPhoneOnTheFirstDayOnly) {
    engine::Device().platform = engine::Platform::IPhone;
    Start(marketing::AdManager::DummyPlatformTypeName);
    Tracking().TrackInterstitialImpressionEvent();
    Tracking().TrackInterstitialImpressionEvent();
    // The first interstitial adds 3 and the second only 2.85, giving 5.85. The service gets whole
    // numbers, so it hears 3 and then 6.
    EXPECT_FLOAT_EQ(Tracking().ConversionValue(), 3.0f + 2.85f);
    EXPECT_EQ(Tracking().ShownInterstitialCount(), 2);
    EXPECT_THAT(Heard::calls, ElementsAre("Track:Value(3)", "Track:Value(6)"));

    // The 23rd banner of the day adds the last factor again.
    engine::Prefs().SetInt("MarketingSDK_ShownBannerCount", 22);
    // The count was planted in the preferences under a running manager, so the next impression has
    // to read it from there. Only the growth is checked, because the value already holds the
    // interstitials' share.
    const float before = Tracking().ConversionValue();
    Tracking().TrackBannerImpressionEvent();
    EXPECT_FLOAT_EQ(Tracking().ConversionValue(), before + 0.01f);

    // A day and an hour later nothing is counted any more.
    app.Restart();
    // Set again so that the platform cannot be the reason why nothing is counted; only the date is
    // left.
    engine::Device().platform = engine::Platform::IPhone;
    const auto dayAgo = marketing::UtcNow() - std::chrono::hours(25);
    // Written before Start(), so that the new session already finds a first session 25 hours back,
    // one hour past the day.
    engine::Prefs().SetString("MarketingSDK_FirstSessionDateTime",
                              std::to_string(marketing::ToStoredTicks(dayAgo.time_since_epoch())));
    Start(marketing::AdManager::DummyPlatformTypeName);
    Tracking().TrackInterstitialImpressionEvent();
    // The 2 comes from before the restart, kept in the preferences; the impression just tracked
    // adds nothing.
    EXPECT_EQ(Tracking().ShownInterstitialCount(), 2);
    EXPECT_THAT(Heard::calls, IsEmpty());
}

TEST_F(ConversionValueTest, ReportsAWholeNumberOfAtMost63AndNoNegativeRevenue) {
    Start(marketing::AdManager::DummyPlatformTypeName);
    const struct {
        float stored;
        int reported;
    } cases[] = {{70.4f, 63}, {2.5f, 2}, {3.5f, 4}, {0.4f, 0}};
    for (const auto& c : cases) {
        // Planted without a restart, so ConversionValueInt() has to read the stored value at each
        // call.
        engine::Prefs().SetFloat("MarketingSDK_ConversionValue", c.stored);
        EXPECT_EQ(Tracking().ConversionValueInt(), c.reported) << c.stored;
    }
    // Away from an iPhone the counts stay as they are.
    Tracking().TrackRewardedImpressionEvent();
    EXPECT_EQ(Tracking().ShownRewardedCount(), 0);

    Tracking().TrackAdRevenueEvent({.platformID = "Empty", .revenue = -1.0});
    // The negative amount is still reported, but as 0. As this is the whole list, the rewarded
    // impression above sent no conversion value either.
    EXPECT_THAT(Heard::calls, ElementsAre("Track:Revenue(0)"));
}

}  // namespace
}  // namespace test
