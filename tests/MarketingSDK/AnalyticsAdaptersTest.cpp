/*
 * Drives the Firebase, GameAnalytics and Facebook adapters of the marketing SDK against local
 * services that note their calls as text. A fixture takes the same shared service object that the
 * adapter talks to, so a test acts on the adapter, answers the callbacks the service holds, and
 * then compares service.calls and app.log. Firebase work waits for a dependency check, so the
 * analytics and remote config fixtures answer that check before their tests look at anything. The
 * GameAnalytics and Facebook event tests skip Initialize, since those adapters pass events on
 * whether or not they are ready.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Modules/Facebook/FacebookAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseAnalyticsPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteConfigPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseRemoteNotificationPlatform.h"
#include "MarketingSDK/Modules/Firebase/FirebaseSDKController.h"
#include "MarketingSDK/Modules/GameAnalytics/GameAnalyticsPlatform.h"
#include "SdkTest.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using marketing::LevelStatus;
using marketing::Parameters;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The adapters take both of these by reference. As members of the base class they are built
// before, and destroyed after, any platform that a derived fixture holds as a member.
class AdapterTest : public SdkTest {
protected:
    engine::Object root;
    marketing::Settings settings;
};

// The app-platform service

class FirebaseTest : public AdapterTest {
protected:
    // The shared instance is the one the controller calls, which is why answering its queues here
    // moves the controller on.
    marketing::LocalFirebaseService& service = engine::Shared<marketing::LocalFirebaseService>();
    marketing::FirebaseSDKController& controller = marketing::FirebaseSDKController::Instance();

    // Plays the service's part: takes the one waiting callback and runs it with the given status.
    // The callback is moved out and popped before it runs, so the queue is already consistent if
    // the callback asks for another check. It fails unless exactly one check is waiting, which
    // also catches a controller that asks twice.
    void AnswerDependencyCheck(marketing::FirebaseDependencyStatus status) {
        ASSERT_EQ(service.dependencyChecks.size(), 1u);
        const auto answer = std::move(service.dependencyChecks.front());
        service.dependencyChecks.pop_front();
        answer(status);
    }
};

TEST_F(FirebaseTest, OneDependencyCheckServesEveryCallerInOrder) {
    std::vector<int> ran;
    // Only the first caller passes true. The callbacks must wait, so the list is still empty until
    // the check is answered, and then fills in calling order.
    for (int i = 1; i <= 3; ++i) controller.Initialize(i == 1, [&ran, i] { ran.push_back(i); });
    EXPECT_EQ(service.CallsStartingWith("CheckAndFixDependencies").size(), 1u);
    EXPECT_THAT(ran, ElementsAre());
    AnswerDependencyCheck(marketing::FirebaseDependencyStatus::Available);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    // Collection is enabled once, with the first caller's true; the two later calls that passed
    // false neither repeat nor override it.
    EXPECT_THAT(service.CallsStartingWith("SetAnalyticsCollectionEnabled"),
                ElementsAre("SetAnalyticsCollectionEnabled(true)"));
    // With the check already answered, the callback runs inside Initialize itself, so no second
    // answer is needed before 4 shows up.
    controller.Initialize(false, [&] { ran.push_back(4); });
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

TEST_F(FirebaseTest, AFailedDependencyCheckStartsNothing) {
    bool ran = false;
    controller.Initialize(true, [&] { ran = true; });
    AnswerDependencyCheck(marketing::FirebaseDependencyStatus::UnavailableMissing);
    // The waiting callback is not run on failure and the controller stays uninitialized; the
    // status name in the log is the visible trace of what went wrong.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(app.log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
}

TEST_F(FirebaseTest, TheInstallationsTokenIsMaskedOnThePanelAndLeftOutOfTheLog) {
    // Has to come before StartSdk. The id line expected in the log below shows that messages of
    // this kind do get through, so a count of zero for the token means it was held back and not
    // that the log was silent.
    DefineSettings({{"LogLevel", "Info"}});
    StartSdk();
    marketing::AdminPanel& panel = *marketing::MarketingSDK::AdminPanel();
    controller.Initialize(true);
    AnswerDependencyCheck(marketing::FirebaseDependencyStatus::Available);
    // The id and the token are asked for separately and each has its own queue of callbacks,
    // answered here in the order in which the panel lines are expected.
    service.installationsIds.front()("install-id");
    service.installationsTokens.front()("secret-token");
    EXPECT_EQ(controller.InstallationsToken, "secret-token");
    EXPECT_EQ(app.log.Count("secret-token"), 0);
    EXPECT_EQ(app.log.Count("Firebase Installations Id : install-id"), 1);

    std::vector<std::string> shown;
    for (engine::Node* line : panel.adminPanelItemParent->Children()) {
        shown.push_back(line->Get<marketing::LineItemAdminPanelItem>()->idText->text);
    }
    // The mask exists only in the displayed text: the second line shows bullets, while
    // CopyToClipboard on that same line still hands over the real token.
    EXPECT_THAT(shown, ElementsAre("Firebase Installations Id : \ninstall-id",
                                   "Firebase Installations Token : \n••••••••••••"));
    std::string clipboard;
    // Sends copied text into a local string, so the test can read it back without a real
    // clipboard.
    engine::Device().setClipboard = [&](const std::string& text) { clipboard = text; };
    panel.adminPanelItemParent->Children()[1]->Get<marketing::LineItemAdminPanelItem>()->CopyToClipboard();
    EXPECT_EQ(clipboard, "secret-token");
}

class FirebaseAnalyticsTest : public FirebaseTest {
protected:
    marketing::FirebaseAnalyticsPlatform platform{root, settings};

    // Brings the platform to the ready state for each test. The cohort is set before Initialize,
    // and the calls made while starting are cleared at the end, so the tests can compare
    // service.calls with exactly what they caused.
    FirebaseAnalyticsTest() {
        settings.SDKConfigs.ABTestCohort = "Blue";
        platform.Initialize(true);
        AnswerDependencyCheck(marketing::FirebaseDependencyStatus::Available);
        service.calls.clear();
    }
};

TEST_F(FirebaseAnalyticsTest, IsReadyWithTheCohortSetFirst) {
    EXPECT_TRUE(platform.IsInitialized);
    EXPECT_TRUE(app.log.Count("Firebase, analytics initialized.") == 1);
    EXPECT_EQ(platform.UserId(), "");
}

// Shows how each kind of value reaches the service: integers stay integers, floats are widened to
// double (12.5f is noted as 12.5d), booleans become the text 'True', and strings stay text. The
// value 1 << 40 is 1099511627776, which would not survive a cut to 32 bits.
TEST_F(FirebaseAnalyticsTest, ParametersKeepTheirKind) {
    platform.LogLevelEvent(7, "0", LevelStatus::Success, 12.5f, Parameters());
    platform.LogGenericEventWithParams("Mixed",
                                       {{"flag", true}, {"big", std::int64_t(1) << 40}, {"text", std::string("x")}});
    platform.LogGenericEventWithValue("Valued", 2.5f, {});
    EXPECT_THAT(
        service.calls,
        ElementsAre("LogEvent(LevelEvent, {LevelProgressIndex=7, LevelID='0', LevelStatus='Success', "
                    "LevelTime=12.5d})",
                    "LogEvent(Mixed, {flag='True', big=1099511627776, text='x'})", "LogEvent(Valued, {value=2.5d})"));
    service.calls.clear();
    // An empty parameter list sends no event at all, not an event without parameters; the caller
    // gets a log line that points to LogGenericEvent.
    platform.LogGenericEventWithParams("Empty", {});
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(app.log.Count("Firebase, no parameters found to send with event, use LogGenericEvent instead."), 1);
}

// One impression is sent under six names with identical parameters. The origin and screen
// arguments do not appear in them, ad_format and precision come out empty because the test leaves
// them unset, and the revenue of 0.5 becomes value.
TEST_F(FirebaseAnalyticsTest, AnImpressionIsSixEvents) {
    marketing::AdInfo info;
    info.AdPlatform = marketing::AdPlatform::IronSource;
    info.NetworkName = "net";
    info.AdUnitID = "unit";
    info.Revenue = 0.5;
    platform.LogInterstitialAdImpressionEvent("IronSource", "unit", "origin", "screen", info);
    const std::string parameters =
        "{ad_platform='IronSource', ad_source='net', ad_unit_name='unit', ad_format='', value=0.5d, currency='USD', "
        "precision=''}";
    std::vector<std::string> expected;
    for (const char* name : {"ad_impression", "ad_impression_custom", "ad_impression_custom_1",
                             "ad_impression_custom_2", "ad_impression_custom_3", "ad_impression_custom_4"}) {
        expected.push_back(fmt::format("LogEvent({}, {})", name, parameters));
    }
    // The comparison is ordered, so changing the order in which the adapter sends the six names
    // breaks this test.
    EXPECT_THAT(service.calls, ::testing::ElementsAreArray(expected));
}

// The step is told by the event name, and the platform and unit arguments "p" and "u" are left out
// of the parameters. A banner shown with nothing else to say still goes out, with an empty
// parameter list.
TEST_F(FirebaseAnalyticsTest, AdvertStepsAreNamedEvents) {
    platform.LogRewardedAdShowFailedEvent("p", "u", "origin", "screen", marketing::AdFailReason::NotReady);
    platform.LogBannerAdShownEvent("p", "u");
    platform.LogNativeAdFailed("Anzu", "no fill");
    EXPECT_THAT(service.calls,
                ElementsAre("LogEvent(RewardedAdShowFailed, {AdOrigin='origin', AdFailReason='NotReady'})",
                            "LogEvent(BannerAdShown, {})",
                            "LogEvent(NativeAdFail, {NativeAdFailReason='no fill', "
                            "NativeAdPlatformId='Anzu'})"));
}

// A small remote config with one field of each kind that is parsed: integer, float and enum. The
// defaults matter, because the tests use them to tell a field that was left alone from one that
// was set.
struct Tuning {
    int lives = 3;
    float speed = 1;
    LevelStatus status = LevelStatus::Start;

    // Ties each remote key to its member. The strings here are the keys the tests put into
    // remoteValues, so the two must stay the same.
    static void Describe(engine::Fields<Tuning>& f) {
        f("lives", &Tuning::lives)("speed", &Tuning::speed)("status", &Tuning::status);
    }
};

class FirebaseRemoteConfigTest : public FirebaseTest {
protected:
    FirebaseRemoteConfigTest() { marketing::RegisterRemoteConfig<Tuning>(); }

    Tuning& tuning = engine::Shared<Tuning>();
    // Built in Start and not as a plain member, since a plain member would be constructed before
    // the constructor body has registered Tuning.
    std::unique_ptr<marketing::FirebaseRemoteConfigPlatform> platform;
    // One entry for each time OnRemoteFetched is raised, holding its first argument.
    std::vector<bool> fetched;

    // Takes the platform to the point where a fetch is waiting for its answer. The subscription
    // comes before Initialize so that no event can be missed, and the defaults have to be
    // completed before FetchRemote can be.
    void Start() {
        platform = std::make_unique<marketing::FirebaseRemoteConfigPlatform>(root, settings);
        platform->OnRemoteFetched.Subscribe(&root, [this](bool inLoading, float) { fetched.push_back(inLoading); });
        platform->Initialize(true);
        AnswerDependencyCheck(marketing::FirebaseDependencyStatus::Available);
        ASSERT_TRUE(service.Complete("SetRemoteDefaults"));
    }

    // Answers one successful fetch. The values and the status are put in place first, because
    // completing FetchRemote and ActivateRemote runs the platform's callbacks, which read them.
    void Fetch(std::map<std::string, std::string> values) {
        service.remoteValues = std::move(values);
        service.lastFetchInfo.status = marketing::FirebaseFetchInfo::Status::Success;
        ASSERT_TRUE(service.Complete("FetchRemote"));
        ASSERT_TRUE(service.Complete("ActivateRemote"));
    }
};

TEST_F(FirebaseRemoteConfigTest, ValuesThatDoNotParseLeaveTheirFieldAsItWas) {
    Start();
    EXPECT_TRUE(platform->IsInitialized);
    // Each key is judged on its own: "abc" is no integer, so lives stays 3 and is logged, while
    // 0.5 and Success from the same fetch are still applied.
    Fetch({{"lives", "abc"}, {"speed", "0.5"}, {"status", "Success"}});
    EXPECT_EQ(tuning.lives, 3);
    EXPECT_EQ(tuning.speed, 0.5f);
    EXPECT_EQ(tuning.status, LevelStatus::Success);
    EXPECT_EQ(app.log.Count("\"lives\" value is not valid which coming from Firebase. Value : abc"), 1);
    EXPECT_THAT(fetched, ElementsAre(true));

    app.log.Clear();
    // Enum names are matched with their case, so "success" is refused. The field already holds
    // Success from before, so the log line is what shows the refusal.
    service.remoteValues = {{"status", "success"}};
    // Applies what the service holds now, without going through another fetch.
    platform->SetValues();
    EXPECT_EQ(tuning.status, LevelStatus::Success);
    EXPECT_EQ(app.log.Count("\"status\" value is not valid"), 1);
}

TEST_F(FirebaseRemoteConfigTest, AFetchAfterLoadingChangesNothing) {
    Start();
    // Set between starting and answering, as when the loading screen ends while the fetch is still
    // under way. The fetch and its activation both complete, but lives keeps 3 instead of 9 and
    // the event carries false.
    platform->IsLoadingCompleted = true;
    Fetch({{"lives", "9"}});
    EXPECT_EQ(tuning.lives, 3);
    EXPECT_EQ(app.log.Count("Canceling fetch result due to already completed loading screen."), 1);
    EXPECT_THAT(fetched, ElementsAre(false));
}

TEST_F(FirebaseRemoteConfigTest, AThrottledFetchStillCounts) {
    Start();
    // The fetch fails, but for the reason Throttled. Listeners are still told, with true, and no
    // ActivateRemote has to be completed for that.
    service.lastFetchInfo = {.status = marketing::FirebaseFetchInfo::Status::Failure,
                             .failureReason = marketing::FirebaseFetchInfo::FailureReason::Throttled};
    ASSERT_TRUE(service.Complete("FetchRemote"));
    EXPECT_EQ(app.log.Count("Firebase, fetch throttled until "), 1);
    EXPECT_THAT(fetched, ElementsAre(true));
}

TEST_F(FirebaseTest, PushHandlersAreAttachedOnceAndTheTokenStaysSecret) {
    marketing::FirebaseRemoteNotificationPlatform push(root, settings, true);
    push.Initialize(true);
    AnswerDependencyCheck(marketing::FirebaseDependencyStatus::Available);
    // The second call must not attach the handlers again; if it did, the single message below
    // would be logged twice.
    push.Authorized();  // the notification manager, once the permission is there
    push.Authorized();
    service.OnMessageReceived({.notification = marketing::FirebaseMessage::Notification{"Hi", "Yo"}});
    EXPECT_EQ(app.log.Count("Firebase remote notification received.\nNotification\nTitle: Hi\nBody: Yo\n"), 1);
    service.OnTokenReceived("push-token");
    EXPECT_EQ(push.RegistrationToken, "push-token");
    EXPECT_EQ(app.log.Count("push-token"), 0);

    // Detaches the handlers, so the same message sent again leaves the count at 1.
    push.Unauthorized();
    service.OnMessageReceived({.notification = marketing::FirebaseMessage::Notification{"Hi", "Yo"}});
    EXPECT_EQ(app.log.Count("Firebase remote notification received."), 1);
    // A message without a notification part has no description, and the result is nullopt and not
    // an empty text.
    EXPECT_EQ(marketing::FirebaseRemoteNotificationPlatform::Describe({}), std::nullopt);
}

// The game-analytics service

class GameAnalyticsTest : public AdapterTest {
protected:
    marketing::LocalGameAnalyticsService& service = engine::Shared<marketing::LocalGameAnalyticsService>();
    marketing::GameAnalyticsPlatform platform{root, settings};
};

TEST_F(GameAnalyticsTest, StartsOnlyWithBothKeysAndIsReadyAFrameLater) {
    // Without the keys nothing reaches the service, and the attempt does not stop a later
    // Initialize from working once the keys are set.
    platform.Initialize(true);
    EXPECT_TRUE(service.calls.empty());
    settings.SDKConfigs.GameAnalyticsAndroidGameKey = "game";
    settings.SDKConfigs.GameAnalyticsAndroidSecretKey = "secret";
    settings.SDKConfigs.ABTestCohort = "Blue";
    platform.Initialize(false);
    // The consent, false here, is handed over before the service itself is initialized. The cohort
    // is appended to the version, which gives "1.0.0 Blue".
    EXPECT_THAT(service.calls,
                ElementsAre("AttachToRoot()", "SetEnabledEventSubmission(false)", "Initialize(1.0.0 Blue, true)"));
    EXPECT_FALSE(platform.IsInitialized);
    // Readiness does not come inside Initialize; the app has to run frames first.
    app.Frames(2);
    EXPECT_TRUE(platform.IsInitialized);
}

// Success is sent as Complete and Skip as Undefined. The design event joins index, id, status and
// time with colons, which already uses up its four places, so "extra" is dropped with a log line
// and the event still goes out. The Skip call without parameters gives a progression event alone.
TEST_F(GameAnalyticsTest, ALevelIsAProgressionAndADesignEvent) {
    platform.LogLevelEvent(7, "0", LevelStatus::Success, 12.5f, Parameters());
    platform.LogLevelEvent(7, "0", LevelStatus::Success, 12.5f, Parameters{{"extra", 1}});
    platform.LogLevelEvent(8, "1", LevelStatus::Skip, 1, std::nullopt);
    EXPECT_THAT(service.calls,
                ElementsAre("NewProgressionEvent(Complete, 7)", "NewDesignEvent(LevelEvent:7:0:Complete:12.5)",
                            "NewProgressionEvent(Complete, 7)", "NewDesignEvent(LevelEvent:7:0:Complete:12.5)",
                            "NewProgressionEvent(Undefined, 8)"));
    EXPECT_EQ(app.log.Count("design event only supports up to four parameters"), 1);
}

TEST_F(GameAnalyticsTest, DesignEventsFoldTheirValues) {
    // Without a value, the parameters are folded into the event id in order and their keys are
    // lost: 0.1, 2, x and true give E:0.1:2:x:True.
    platform.LogGenericEventWithParams("E", {{"a", 0.1f}, {"b", 2}, {"c", std::string("x")}, {"d", true}});
    // With a value, the parameters travel as named fields. A boolean true becomes 1, and for a
    // repeated key the first one wins, so a stays 1 and the 3 is dropped without a warning.
    platform.LogGenericEventWithValue("V", 1.5f, {{"a", true}, {"a", 3}, {"b", 2.25}});
    platform.LogGenericEventWithValue("W", 2, {});
    EXPECT_THAT(service.calls, ElementsAre("NewDesignEvent(E:0.1:2:x:True)", "NewDesignEvent(V, 1.5, {a=1, b=2.25})",
                                           "NewDesignEvent(W, 2, {})"));
    EXPECT_EQ(app.log.Warnings().size(), 0u);
}

// The third field is the origin when there is one, as with level_finished; when it is empty or not
// given, the ad platform's name takes its place. A missed opportunity has no ad action of its own,
// so it is sent as Undefined and a design event names it.
TEST_F(GameAnalyticsTest, AdvertStepsAreAdEvents) {
    platform.LogRewardedAdShownEvent("IronSource", "rewardedvideo", "level_finished");
    platform.LogInterstitialAdShowFailedEvent("IronSource", "interstitial", "", "", marketing::AdFailReason::Offline);
    platform.LogInterstitialMissedOpportunityEvent("IronSource", "interstitial");
    EXPECT_THAT(service.calls, ElementsAre("NewAdEvent(Show, RewardedVideo, level_finished, rewardedvideo)",
                                           "NewAdEvent(FailedShow, Interstitial, IronSource, interstitial, Offline)",
                                           "NewAdEvent(Undefined, Interstitial, IronSource, interstitial)",
                                           "NewDesignEvent(InterstitialMissedOpportunity)"));
}

TEST_F(GameAnalyticsTest, TheIntegrationCheckNamesWhatIsMissing) {
    marketing::GameAnalyticsIntegrationCheck check;
    // The check applies only when the settings list this platform by its full type name.
    EXPECT_FALSE(check.IsShouldIntegrationCheck(settings));
    settings.AnalyticsPlatformTypeName = {marketing::GameAnalyticsPlatform::FullTypeName};
    ASSERT_TRUE(check.IsShouldIntegrationCheck(settings));
    settings.SDKConfigs.GameAnalyticsAndroidGameKey = "game";
    // The game key is now present both in the SDK settings and in the service's own, while the
    // secret key is absent from both, so each place yields one message.
    service.android->gameKey = "game";
    std::vector<std::string> messages;
    for (const auto& message : check.IntegrationCheck(settings)) messages.push_back(message.description);
    EXPECT_THAT(messages, ElementsAre("GameAnalytics Android Secret Key can not be empty.",
                                      "GameAnalytics Settings: Android secret key can not be empty."));
}

// The social network's app events

class FacebookTest : public AdapterTest {
protected:
    marketing::LocalFacebookService& service = engine::Shared<marketing::LocalFacebookService>();
    marketing::FacebookAnalyticsPlatform platform{root, settings};

    FacebookTest() { settings.SDKConfigs.FacebookAppId = "app"; }
};

TEST_F(FacebookTest, AClientStartedElsewhereCountsAsReadyWithTheConsent) {
    // Poses as a client that other code has already started: the adapter goes ready at once and
    // passes on the consent, with no Init and no ActivateApp.
    service.initialized = true;
    platform.Initialize(false);
    EXPECT_TRUE(platform.IsInitialized);
    EXPECT_THAT(service.calls,
                ElementsAre("SetAutoLogAppEventsEnabled(false)", "SetAdvertiserIDCollectionEnabled(false)"));
}

TEST_F(FacebookTest, StartsWithTheConsentItLastHeard) {
    platform.Initialize(true);
    // Arrives between Init and its completion. The flags are sent only after FinishInit, so they
    // carry this false and not the true given to Initialize.
    platform.DataSharableChanged(false);
    EXPECT_FALSE(platform.IsInitialized);
    service.FinishInit(true);
    EXPECT_TRUE(platform.IsInitialized);
    EXPECT_THAT(service.calls, ElementsAre("Init()", "SetAutoLogAppEventsEnabled(false)",
                                           "SetAdvertiserIDCollectionEnabled(false)", "ActivateApp()"));
    service.calls.clear();
    // Going into pause sends nothing; coming back from it activates the app again, hence one call
    // for the pair.
    platform.HandlePause(true);
    platform.HandlePause(false);
    EXPECT_THAT(service.calls, ElementsAre("ActivateApp()"));
}

TEST_F(FacebookTest, AValueIsNeverSentAlone) {
    // With no parameters the value 2 is not sent, just logged. The level event does go out, with
    // "none" as its value and the level's data as parameters.
    platform.LogGenericEventWithValue("V", 2, {});
    platform.LogLevelEvent(3, "2", LevelStatus::Fail, 9, Parameters());
    EXPECT_THAT(service.calls, ElementsAre("LogAppEvent(LevelEvent, none, {LevelID='2', LevelProgressIndex=3, "
                                           "LevelStatus='Fail', LevelTime=9})"));
    EXPECT_EQ(app.log.Count("Facebook, no parameters found to send with event, use LogGenericEvent instead."), 1);
}

}  // namespace
}  // namespace test
