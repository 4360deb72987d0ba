#include "MarketingSDK/Core/DataCollection/DataCollectionManager.h"
#include "MarketingSDK/Core/UI/PrivacyPolicyPanel.h"
#include "SdkTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace test {
namespace {

using marketing::ConsentStatus;

/// The whole SDK, with the production location platform asking a loopback service that says the rules apply.
class ConsentTest : public SdkTest {
protected:
    LoopbackServer location;

    ConsentTest() {
        location.server.Get("/gdpr", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"gdpr_applies": true, "country_code": "DE"})", "application/json");
        });
        location.Start();
    }

    void Start(const char* requirement) {
        DefineSettings(
            {{"ConsentRequirement", requirement},
             {"GDPRPlatformTypeName", "Tervalon.MarketingSDK.Production.DataCollection.TervalonGDPRPlatform"},
             {"GDPRLocationUrl", location.Url()}});
        StartSdk();
    }

    marketing::PrivacyPolicyPanel* Panel() { return engine::CurrentScene().Find<marketing::PrivacyPolicyPanel>(); }

    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->node().IsActiveInHierarchy());
        app.Tap(button->node().Get<engine::UiRect>()->ScreenRect().Center());
    }
};

struct ConsentCase {
    const char* requirement;
    bool accept;
};

class ConsentFormTest : public ConsentTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFormTest, LetsThePlayerAcceptOrRefuse) {
    {
        const ConsentCase& c = GetParam();
        Start(c.requirement);
        marketing::DataCollectionManager& consent = marketing::MarketingSDK::DataCollectionManager();
        int finished = 0;
        bool finishedWhenRaised = false;
        consent.OnConsentCheckFinished.Subscribe(&consent, [&] {
            ++finished;
            finishedWhenRaised = consent.IsConsentCheckFinished();
        });
        ASSERT_TRUE(app.WaitUntil([&] { return Panel() != nullptr; }));
        app.Advance(0.5f);  // the card pops in
        marketing::PrivacyPolicyPanel& panel = *Panel();
        const bool gdpr = std::string_view(c.requirement) == "GDPR";
        EXPECT_EQ(panel.gdprPanel->IsActiveInHierarchy(), gdpr);
        EXPECT_EQ(panel.privacyPanel->IsActiveInHierarchy(), !gdpr);
        EXPECT_FALSE(consent.IsConsentCheckFinished());

        if (gdpr) {
            TapButton(c.accept ? panel.gdprPanelAcceptButton : panel.gdprPanelRejectButton);
        } else {
            TapButton(c.accept ? panel.privacyPanelAcceptButton : panel.privacyPanelRejectButton);
        }
        // A refusal counts where the rules apply, which the location service may not have told yet.
        EXPECT_TRUE(app.WaitUntil([&] { return consent.GDPRApplies(); }));
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(consent.ConsentStatus(), c.accept ? ConsentStatus::Accepted : ConsentStatus::Rejected);
        EXPECT_TRUE(consent.IsConsentCheckFinished());
        EXPECT_TRUE(finishedWhenRaised);
        EXPECT_GE(finished, 1);
        EXPECT_EQ(consent.IsDataSharable(), c.accept);
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, ConsentFormTest,
                         ::testing::Values(ConsentCase{"GDPR", true}, ConsentCase{"GDPR", false},
                                           ConsentCase{"PrivacyPolicy", true}, ConsentCase{"PrivacyPolicy", false}));

TEST_F(ConsentTest, AStoredAnswerIsNotAskedAgain) {
    Start("GDPR");
    ASSERT_TRUE(app.WaitUntil([&] { return Panel() != nullptr; }));
    app.Advance(0.5f);
    TapButton(Panel()->gdprPanelRejectButton);
    app.Restart();
    Start("GDPR");
    app.Advance(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(marketing::MarketingSDK::DataCollectionManager().IsConsentCheckFinished());
    EXPECT_FALSE(marketing::MarketingSDK::DataCollectionManager().IsDataSharable());
}

}  // namespace
}  // namespace test
