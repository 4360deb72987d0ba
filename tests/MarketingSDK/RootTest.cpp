/*
 * Checks the life of the SDK's root component: what it stores on the first session, when its
 * managers start, and what happens with two roots or none. Most tests start the root, change the
 * network or the stored consent under it, step the app and count log messages. A manager's start
 * message must stay at one however often its condition comes true again.
 */
#include "MarketingSDK/Core/BackendService/BackendServiceManager.h"
#include "SdkTest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace test {
namespace {

class RootTest : public SdkTest {
protected:
    RootTest() { DefineSettings({{"LogLevel", "Info"}}); }
};

TEST_F(RootTest, TheFirstSessionIsRecordedOnce) {
    StartSdk();
    EXPECT_TRUE(marketing::MarketingSDK::IsFirstSession());
    const std::string stamp = engine::Prefs().GetString("MarketingSDK_FirstSessionTime");
    EXPECT_THAT(stamp, ::testing::MatchesRegex("[0-9]{10}"));
    // The preferences outlive the restart, so the second session finds the stamp and must leave it
    // as it is. The settings are defined again before the SDK starts.
    app.Restart();
    DefineSettings({{"LogLevel", "Info"}});
    StartSdk();
    EXPECT_FALSE(marketing::MarketingSDK::IsFirstSession());
    EXPECT_EQ(engine::Prefs().GetString("MarketingSDK_FirstSessionTime"), stamp);
}

TEST_F(RootTest, ManagersThatNeedTheNetworkStartWhenItIsFirstThere) {
    engine::Reachability reachability = engine::Reachability::NotReachable;
    // The lambda reads the local variable at each query, so assigning to it below is enough to
    // change the network.
    engine::Device().reachability = [&] { return reachability; };
    StartSdk();
    EXPECT_FALSE(marketing::MarketingSDK::IsConnectedToInternet());
    EXPECT_EQ(app.log.Count("Initializing Backend Service Manager."), 0);
    EXPECT_EQ(app.log.Count("Initializing Ad Manager."), 1);

    reachability = engine::Reachability::CarrierData;
    app.Advance(1.5f);
    EXPECT_TRUE(marketing::MarketingSDK::IsConnectedToInternet());
    EXPECT_EQ(app.log.Count("Initializing Backend Service Manager."), 1);
    EXPECT_EQ(app.log.Count("Changed network reachability from NotReachable to CarrierData"), 1);

    // The network is lost and found again, this time of another kind, and the backend manager must
    // not start twice.
    reachability = engine::Reachability::NotReachable;
    app.Advance(1.5f);
    reachability = engine::Reachability::LocalNetwork;
    app.Advance(1.5f);
    EXPECT_EQ(app.log.Count("Initializing Backend Service Manager."), 1);
}

TEST_F(RootTest, OnlyTheFirstConsentResultStartsTheManagersThatWaitForIt) {
    StartSdk();
    EXPECT_EQ(app.log.Count("Initializing Analytics Manager."), 1);
    EXPECT_TRUE(marketing::MarketingSDK::Analytics().DataSharable);

    // The player refuses later, where the rules apply.
    engine::Prefs().SetInt("GDPRComplianceResult", 1);
    engine::Prefs().SetInt("GDPRConsentStatus", 1);
    // Both preferences are written first, because this call takes the outcome from them. The
    // running managers then get the new DataSharable value without being started again.
    marketing::MarketingSDK::DataCollectionManager().OnConsentCheckFinished();
    app.Frames(2);
    EXPECT_EQ(app.log.Count("Initializing Analytics Manager."), 1);
    EXPECT_EQ(app.log.Count("After GDPR, data sharing status : False."), 1);
    EXPECT_FALSE(marketing::MarketingSDK::Analytics().DataSharable);
    EXPECT_FALSE(marketing::MarketingSDK::Ads().DataSharable);
}

TEST_F(RootTest, ASecondRootIsRefused) {
    marketing::MarketingSDK& first = StartSdk();
    app.Spawn(R"({ "name": "Second", "components": { "MarketingSDK": {} } })");
    app.Frames();
    EXPECT_EQ(marketing::MarketingSDK::Instance.Get(), &first);
    EXPECT_EQ(app.log.Count("Can only have one Marketing SDK component at a time! Destroying second instance!"), 1);
    app.log.Clear();
}

TEST_F(RootTest, WithoutARootTheAccessorsStillAnswer) {
    int completed = 0;
    marketing::MarketingSDK::Ads().ShowInterstitial([&] { ++completed; });
    // The amounts tell the outcomes apart: the interstitial adds 1 and an unearned reward adds 1,
    // giving 2, while an earned reward would have given 11.
    marketing::MarketingSDK::Ads().ShowRewarded([&](bool earned) { completed += earned ? 10 : 1; });
    marketing::MarketingSDK::Analytics().LogGenericEvent("Nobody");
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace test
