/*
 * Checks that each advert request made to the manager completes exactly once, whatever the
 * platform reports and however late. The manager creates a scripted platform by its registered
 * name, and the tests then send that platform's reports by hand. Callbacks add their names to one
 * shared list, so its order shows when each request completed and whether a reward was paid.
 */
#include "MarketingSDK/Core/Ads/AdManager.h"
#include "MarketingSDK/Core/Ads/AdPlatformBase.h"
#include "MarketingSDK/Core/Settings.h"
#include "SdkTest.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr float kTimeLimit = marketing::AdManager::OpenRequestTimeLimit;

/// An advert service that does what the test tells it to, when it tells it to.
class ScriptedAdPlatform : public marketing::AdPlatformBase {
public:
    // The manager creates the platform itself, so this pointer is the tests' way to reach it. It
    // is valid only while the manager keeps that platform alive.
    static inline ScriptedAdPlatform* last = nullptr;

    ScriptedAdPlatform(engine::Object& root, marketing::Settings& settings) : AdPlatformBase(root, settings) {
        PlatformID = "Scripted";
        last = this;
    }
    ~ScriptedAdPlatform() override { last = nullptr; }

    int interstitialShows = 0, rewardedShows = 0, interstitialLoads = 0, rewardedLoads = 0;
    bool interstitialReady = true;

    // Finishing at once lets the fixture's constructor leave the manager ready for requests.
    void Initialize(bool) override { InitializeFinished(); }
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialAvailable() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialShows; }
    void LoadRewarded() override { ++rewardedLoads; }
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override {
        ++rewardedShows;
        RewardedShowStarted();
    }

    void CloseInterstitial(bool success = true) { OnInterstitialClosed("inter", success); }
    void MissInterstitial() { OnInterstitialMissedOpportunity("inter"); }
    void Reward() { RewardEarned(); }
    // Passes on the platform's own earned flag, so the close counts as earned only if Reward came
    // first.
    void CloseRewarded(bool success = true) { RewardedShowFinished("reward", success, IsRewardEarned); }
    // Claims a reward whatever the flag says, to imitate a repeated report.
    void CloseRewardedEarned() { OnRewardedClosed("reward", true, true); }
    void MissRewarded() { OnRewardedMissedOpportunity("reward"); }
    void FailInterstitialLoad() { OnInterstitialLoaded("inter", false); }
};

class AdManagerTest : public SdkTest {
protected:
    // The manager is built on root and settings, so they are declared before it and outlive it.
    engine::Object root;
    marketing::Settings settings;
    std::unique_ptr<marketing::AdManager> ads;
    std::vector<std::string> completions;

    AdManagerTest() {
        marketing::RegisterPlatform<ScriptedAdPlatform>("Test.ScriptedAdPlatform");
        settings.AdPlatformTypeName = "Test.ScriptedAdPlatform";
        // Lets a test show an interstitial right after the start; the cooldown test turns this off
        // again.
        settings.DiscardInterstitialCooldown = true;
        ads = std::make_unique<marketing::AdManager>(root, settings);
        ads->Initialize(true, false, {});
    }

    ScriptedAdPlatform& Platform() { return *ScriptedAdPlatform::last; }

    std::function<void()> Interstitial(std::string name) {
        return [this, name] { completions.push_back(name); };
    }
    std::function<void(bool)> Rewarded(std::string name) {
        return [this, name](bool earned) { completions.push_back(name + (earned ? ":paid" : ":unpaid")); };
    }
};

TEST_F(AdManagerTest, AnInterstitialCompletesOnceThoughThePlatformReportsTwice) {
    ads->ShowInterstitial(Interstitial("a"), "origin", "screen");
    EXPECT_THAT(completions, ElementsAre());
    // The first report completes the request, and the two closes after it find nothing left to
    // complete.
    Platform().MissInterstitial();
    Platform().CloseInterstitial();
    Platform().CloseInterstitial(false);
    EXPECT_THAT(completions, ElementsAre("a"));
}

TEST_F(AdManagerTest, ASecondRequestWhileOneIsOpenCompletesAtOnceAndLeavesTheFirstOpen) {
    ads->ShowInterstitial(Interstitial("first"));
    // One open request blocks both kinds of advert, so the interstitial and the rewarded request
    // that follow are turned away without reaching the platform.
    ads->ShowInterstitial(Interstitial("second"));
    ads->ShowRewarded(Rewarded("third"));
    EXPECT_THAT(completions, ElementsAre("second", "third:unpaid"));
    EXPECT_EQ(Platform().interstitialShows, 1);
    EXPECT_EQ(Platform().rewardedShows, 0);
    Platform().CloseInterstitial();
    EXPECT_THAT(completions, ElementsAre("second", "third:unpaid", "first"));
}

TEST_F(AdManagerTest, ARewardIsPaidOnceAndNotForAnEarlyClose) {
    int earnedEvents = 0;
    ads->OnRewardedRewardEarned.Subscribe(&root, [&](auto&&...) { ++earnedEvents; });

    ads->ShowRewarded(Rewarded("early"));
    Platform().CloseRewarded();
    EXPECT_THAT(completions, ElementsAre("early:unpaid"));

    ads->ShowRewarded(Rewarded("watched"));
    // Turned away while "watched" is open, which is why it comes first in the list.
    ads->ShowRewarded(Rewarded("meanwhile"));
    Platform().Reward();
    Platform().CloseRewarded();
    // Both reports come after the request was completed, so they neither pay again nor raise a
    // second event.
    Platform().CloseRewardedEarned();
    Platform().MissRewarded();
    EXPECT_THAT(completions, ElementsAre("early:unpaid", "meanwhile:unpaid", "watched:paid"));
    EXPECT_EQ(earnedEvents, 1);
}

TEST_F(AdManagerTest, ACallbackMayAskForTheNextAdvert) {
    ads->ShowRewarded([&](bool earned) {
        completions.push_back(earned ? "paid" : "unpaid");
        // This works only if the manager closes the rewarded request before it runs the callback.
        // Otherwise the interstitial would count as a second request and complete at once, with no
        // show.
        ads->ShowInterstitial(Interstitial("next"));
    });
    Platform().MissRewarded();
    EXPECT_THAT(completions, ElementsAre("unpaid"));
    EXPECT_EQ(Platform().interstitialShows, 1);
    Platform().CloseInterstitial();
    EXPECT_THAT(completions, ElementsAre("unpaid", "next"));
}

// The platform here takes every show and answers only when the test says.
TEST_F(AdManagerTest, ARequestThatThePlatformNeverAnswersRunsOutOfTimeOnTheRealClock) {
    engine::Time().scale = 0;  // as while a placeholder advert is up
    ads->ShowInterstitial(Interstitial("silent"));
    app.Advance(kTimeLimit - 1, 10);
    // After 119 of the 120 seconds the first request is still open, so this one is turned away.
    // The 2 seconds that follow pass the limit.
    ads->ShowRewarded(Rewarded("meanwhile"));
    EXPECT_THAT(completions, ElementsAre("meanwhile:unpaid"));
    app.Advance(2, 10);
    EXPECT_THAT(completions, ElementsAre("meanwhile:unpaid", "silent"));
    EXPECT_EQ(app.log.Count("The ad platform did not answer in 120 seconds. The advert counts as not shown."), 1);

    ads->ShowRewarded(Rewarded("also silent"));
    // The time limit has freed the manager, so the next request reaches the platform.
    EXPECT_EQ(Platform().rewardedShows, 1);
    app.Advance(kTimeLimit + 1, 10);
    EXPECT_THAT(completions, ElementsAre("meanwhile:unpaid", "silent", "also silent:unpaid"));
    ads->ShowInterstitial(Interstitial("next"));
    EXPECT_EQ(Platform().interstitialShows, 2);
}

TEST_F(AdManagerTest, AnAnswerAfterTheTimeLimitCompletesNothingButLoadsTheNextAdvert) {
    int earnedEvents = 0;
    ads->OnRewardedRewardEarned.Subscribe(&root, [&](auto&&...) { ++earnedEvents; });
    ads->ShowRewarded(Rewarded("late"));
    app.Advance(kTimeLimit + 1, 10);
    // Counted after the time limit has passed, so that the difference below comes from the late
    // answer alone.
    const int rewardedLoads = Platform().rewardedLoads;
    Platform().Reward();
    Platform().CloseRewarded();
    EXPECT_THAT(completions, ElementsAre("late:unpaid"));
    EXPECT_EQ(earnedEvents, 0);
    EXPECT_EQ(Platform().rewardedLoads, rewardedLoads + 1);

    ads->ShowInterstitial(Interstitial("late too"));
    app.Advance(kTimeLimit + 1, 10);
    const int interstitialLoads = Platform().interstitialLoads;
    Platform().CloseInterstitial();
    // A repeated late close must not load a second advert.
    Platform().CloseInterstitial();
    EXPECT_THAT(completions, ElementsAre("late:unpaid", "late too"));
    EXPECT_EQ(Platform().interstitialLoads, interstitialLoads + 1);

    // The late answers leave nothing behind that would spoil a request answered in time.
    ads->ShowRewarded(Rewarded("on time"));
    Platform().Reward();
    Platform().CloseRewarded();
    EXPECT_THAT(completions, ElementsAre("late:unpaid", "late too", "on time:paid"));
}

TEST_F(AdManagerTest, AnAnsweredRequestLeavesNoTimeLimitBehind) {
    ads->ShowInterstitial(Interstitial("answered"));
    app.Advance(10, 10);
    Platform().CloseInterstitial();
    ads->ShowRewarded(Rewarded("watching"));
    // This is 125 seconds after the first request but only 115 after the second. A timer left over
    // from the first would have ended the second by now.
    app.Advance(kTimeLimit - 5, 10);
    EXPECT_THAT(completions, ElementsAre("answered"));
    EXPECT_EQ(app.log.Count("The ad platform did not answer"), 0);
}

TEST_F(AdManagerTest, AnInterstitialWithinTheCooldownCompletesAtOnce) {
    // Changed after the manager was built, so the setting has to be read when the request comes
    // in.
    settings.DiscardInterstitialCooldown = false;
    app.Advance(10);
    app.log.Clear();
    ads->ShowInterstitial(Interstitial("soon"));
    EXPECT_THAT(completions, ElementsAre("soon"));
    EXPECT_EQ(Platform().interstitialShows, 0);
    // The cooldown is 30 seconds, of which 10 have passed.
    EXPECT_EQ(app.log.Count("Interstitial cooldown not finished. 20 seconds remaining."), 1);

    ads->SetInterstitialCooldown(-1);
    // The refused value leaves the old one in place.
    EXPECT_EQ(ads->InterstitialCooldown(), 30);
    EXPECT_EQ(app.log.Count("Interstitial cooldown tried to be set as -1 but must be >= 0."), 1);
}

TEST_F(AdManagerTest, FailedLoadsRetryWithDoublingDelaysUpToAMinute) {
    const int loadsAtStart = Platform().interstitialLoads;
    std::vector<double> retries;
    double last = engine::Time().now;
    for (int attempt = 0; attempt < 7; ++attempt) {
        // Noted before the failure is reported, so that the load made by the retry is the one that
        // ends the wait.
        const int loads = Platform().interstitialLoads;
        Platform().FailInterstitialLoad();
        ASSERT_TRUE(app.AdvanceUntil([&] { return Platform().interstitialLoads > loads; }, 100, 10));
        // Rounding removes the fraction that the frame steps add to each delay.
        retries.push_back(std::round(engine::Time().now - last));
        last = engine::Time().now;
    }
    // The delay doubles from 2 and stays at 64; seven failures are needed to see the last value
    // twice.
    EXPECT_THAT(retries, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_EQ(Platform().interstitialLoads, loadsAtStart + 7);
    EXPECT_EQ(app.log.Count("Retrying interstitial load in 64 seconds. Retry attempt no 7."), 1);
}

}  // namespace
}  // namespace test
