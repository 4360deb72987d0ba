/*
 * Builds single platform adapters by hand and checks what they pass on to their services and what
 * they make of the answers. The attribution and in-game advert fixtures take a local service from
 * engine::Shared, let the adapter act, then compare the calls that the service recorded as text.
 * The consent-location fixture answers from a loopback HTTP server and collects the results from
 * the adapter's event.
 */
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Modules/Anzu/AnzuNativeAdPlatform.h"
#include "MarketingSDK/Modules/AppsFlyer/AppsflyerAppTrackingPlatform.h"
#include "MarketingSDK/Modules/DataCollection/TervalonGDPRPlatform.h"
#include "SdkTest.h"
#include "engine/scene/Node.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AttributionTest : public SdkTest {
protected:
    marketing::MarketingSDK& sdk = StartSdk();
    marketing::Settings settings;
    marketing::LocalAppsFlyerService& service = engine::Shared<marketing::LocalAppsFlyerService>();
    // Declared last so that it is destroyed first, while the settings it was given still exist.
    std::unique_ptr<marketing::AppsflyerAppTrackingPlatform> platform;

    AttributionTest() {
        marketing::SDKLog::SetLogLevel(marketing::LogLevel::Info);
        settings.SDKConfigs.AppsflyerDevKey = "dev";
        settings.SDKConfigs.AppsflyerAndroidAppID = "com.example";
    }

    // Initializes at once, so a test that wants other keys must change settings before calling
    // this.
    marketing::AppsflyerAppTrackingPlatform& Start(bool dataSharable = true) {
        platform = std::make_unique<marketing::AppsflyerAppTrackingPlatform>(
            sdk, settings, marketing::MarketingSDK::DataCollectionManager());
        platform->Initialize(dataSharable);
        return *platform;
    }
};

TEST_F(AttributionTest, TheServiceHearsTheConsentBeforeItStarts) {
    Start(false);
    // The list is compared in order, with the consent ahead of InitSDK and StartSDK. A
    // dataSharable of false turns into AnonymizeUser(true), the opposite value, and the key "dev"
    // is recorded as (key).
    EXPECT_THAT(service.calls, ElementsAre("AnonymizeUser(true)", "InitSDK((key), com.example)", "SetIsDebug(false)",
                                           "StartAdRevenue()", "SetAdRevenueIsDebug(false)", "StartSDK()"));
    EXPECT_TRUE(platform->IsInitialized);
    EXPECT_NE(sdk.node().Find(marketing::AppsflyerConversionEventHandler::ObjectName), nullptr);
    platform->DataSharableChanged(true);
    EXPECT_EQ(service.calls.back(), "AnonymizeUser(false)");
}

TEST_F(AttributionTest, WithoutKeysNothingIsSent) {
    settings.SDKConfigs.AppsflyerDevKey = "";
    // The tracking call after the cancelled initialization must be dropped as well; the empty call
    // list covers both steps.
    Start().TrackInterstitialImpressionEvent();
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(app.log.Count("Appsflyer, Appsflyer Dev Key not set canceling initialization."), 1);
}

TEST_F(AttributionTest, RevenueIsSentTwiceInItsForms) {
    Start();
    service.calls.clear();
    platform->TrackAdRevenueEvent({"IronSource", 1.5, "Google\tAd Mob", "unit", "Level End", "Interstitial"});
    // One advert goes out in two spellings. In SendEvent the network loses its tab and becomes
    // googlead_mob, the platform becomes ironsource_sdk, and the placement keeps its capitals.
    // LogAdRevenue keeps the tab, lowers the network and the placement, but leaves IronSource and
    // Interstitial alone.
    EXPECT_THAT(service.calls,
                ElementsAre("SendEvent(ad_revenue, {af_currency=USD, af_revenue=1.50000, af_adrev_placement_id=Level "
                            "End, ad_unit_id=unit, af_adrev_network_name=googlead_mob, "
                            "af_adrev_mediated_network_name=ironsource_sdk, af_adrev_ad_type=interstitial})",
                            "LogAdRevenue(google\tad mob, IronSource, 1.5, USD, {ad_type=Interstitial, ad_unit=unit, "
                            "placement=level end})"));
    EXPECT_THROW(platform->TrackAdRevenueEvent({"Other", 1, "n", "u", "p", "Banner"}), std::invalid_argument);
}

TEST_F(AttributionTest, TokensAndConversionData) {
    Start();
    service.calls.clear();
    platform->TrackRewardedImpressionEvent();
    platform->TrackBannerImpressionEvent();
    EXPECT_THAT(service.calls, ElementsAre("SendEvent(tn_rew_imp, {af_quantity=1})"));

    auto& handler = *sdk.node()
                         .Find(marketing::AppsflyerConversionEventHandler::ObjectName)
                         ->Get<marketing::AppsflyerConversionEventHandler>();
    // The test plays the service's callback with a JSON text. media_source becomes NetworkName,
    // the absent campaign reads as empty text, and Id comes from the service, not from this
    // payload.
    handler.onConversionDataSuccess(R"({"af_status": "Organic", "media_source": "net", "adset": "s"})");
    const auto data = platform->AppTrackingConversionData();
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->IsOrganic);
    EXPECT_EQ(data->NetworkName, "net");
    EXPECT_EQ(data->CampaignName, "");
    EXPECT_EQ(data->Id, service.appsFlyerId);
    // A second payload replaces the first, and one without af_status counts as not organic.
    handler.onConversionDataSuccess(R"({"media_source": "net"})");
    EXPECT_FALSE(platform->AppTrackingConversionData()->IsOrganic);
}

class InGameAdvertTest : public SdkTest {
protected:
    engine::Object root;
    marketing::Settings settings;
    marketing::LocalAnzuService& service = engine::Shared<marketing::LocalAnzuService>();

    // The service owns the texture through a unique_ptr, so the returned reference stays valid
    // when a later call makes the vector grow.
    marketing::LocalAnzuChannelTexture& AddTexture(std::string channel, float fullness) {
        auto& texture = *service.textures.emplace_back(std::make_unique<marketing::LocalAnzuChannelTexture>());
        texture.channelName = std::move(channel);
        texture.playbackFullness = fullness;
        return texture;
    }
};

TEST_F(InGameAdvertTest, ChannelsAreLookedUpByName) {
    settings.SDKConfigs.AnzuAndroidAppKey = "anzu";
    // The app key reaches the service without Initialize(), so it must be in the settings when the
    // platform is built.
    marketing::AnzuNativeAdPlatform platform(root, settings);
    AddTexture("Billboard", 0.25f);
    auto& later = AddTexture("Billboard", 0.75f);
    EXPECT_EQ(service.android.appKey, "anzu");
    // Two textures share the name and the later one answers: 0.75, not 0.25.
    EXPECT_FLOAT_EQ(platform.GetPlaybackFullness("Billboard"), 0.75f);
    platform.Resync("Billboard");
    EXPECT_THAT(later.calls, ElementsAre("Resync()"));
    EXPECT_EQ(app.log.Warnings().size(), 0u);
    // Names are matched by exact case, so "billboard" gives 0 and a first warning; "Sky" below
    // adds the second.
    EXPECT_FLOAT_EQ(platform.GetPlaybackFullness("billboard"), 0);
    platform.Resync("Sky");
    EXPECT_EQ(app.log.Warnings().size(), 2u);
    EXPECT_EQ(app.log.Count("Could not find Sky for Resync"), 1);

    platform.Initialize(false);
    EXPECT_THAT(service.calls, ElementsAre("SetGdprConsent(false)", "Start((key), com.tervalon.limelight)"));
    std::vector<std::string> events;
    platform.OnChannelImpressionEarned.Subscribe(&root, [&](marketing::Text channel) { events.push_back(channel); });
    platform.OnReady.Subscribe(&root, [&] { events.push_back("ready"); });
    service.OnLogicReady();
    service.OnImpressionEarned(later);
    EXPECT_THAT(events, ElementsAre("ready", "Billboard"));
    EXPECT_TRUE(platform.IsInitialized);
}

/// The consent-location platform against a loopback location service.
class ConsentLocationTest : public SdkTest {
protected:
    // The server's handler reads this on one of httplib's threads, so a test sets it before
    // Fetch() and leaves it alone until the result is in.
    std::string answer;
    LoopbackServer location;  // stops before the answer ends
    engine::Object root;
    marketing::Settings settings;
    marketing::TervalonGDPRPlatform platform{root, settings};
    std::vector<std::string> results;

    ConsentLocationTest() {
        location.server.Get("/gdpr", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
        DefineSettings({{"GDPRLocationUrl", location.Start()}});
        platform.OnGDPRComplianceResult.Subscribe(
            &root, [this](marketing::GDPRComplianceResult result, marketing::Text country) {
                results.push_back(marketing::NameOf(result) + " " + country);
            });
    }
};

TEST_F(ConsentLocationTest, AFetchBeforeInitializeIsDropped) {
    platform.Fetch();
    app.Frames(10);
    EXPECT_TRUE(results.empty());
}

TEST_F(ConsentLocationTest, ACountryGivesTheRulesAnswer) {
    platform.Initialize(true);
    answer = R"({"gdpr_applies": true, "country_code": "DE"})";
    platform.Fetch();
    EXPECT_TRUE(app.WaitUntil([&] { return results.size() == 1; }));
    EXPECT_THAT(results, ElementsAre("Applies DE"));
}

TEST_F(ConsentLocationTest, NoCountryIsUnknown) {
    platform.Initialize(true);
    // gdpr_applies is true, yet without a country the flag does not decide: the result is Unknown,
    // with ZZ in the country's place.
    answer = R"({"gdpr_applies": true, "country_code": ""})";
    platform.Fetch();
    EXPECT_TRUE(app.WaitUntil([&] { return results.size() == 1; }));
    EXPECT_THAT(results, ElementsAre("Unknown ZZ"));
}

TEST(TrackingPermissionTest, IsNotAvailable) {
    TestApp app{marketing::RegisterTypes};
    engine::Object root;
    marketing::Settings settings;
    marketing::SystemATTPlatform platform(root, settings);
    EXPECT_EQ(platform.GetATTStatus(), marketing::ATTStatus::NotAvailable);
    // Stays empty unless the callback runs. No frame is stepped before the check, so the answer
    // has to come during the call itself.
    std::optional<marketing::ATTStatus> answered;
    platform.ShowATTDialogOrGetStatus([&](marketing::ATTStatus status) { answered = status; });
    EXPECT_EQ(answered, marketing::ATTStatus::NotAvailable);
    // Calling an empty std::function throws std::bad_function_call, so the platform must not call
    // this one.
    EXPECT_NO_THROW(platform.ShowATTDialogOrGetStatus({}));
}

}  // namespace
}  // namespace test
