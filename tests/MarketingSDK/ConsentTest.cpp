/*
 * Runs the consent flow from start to stored answer: the SDK opens a panel, a simulated tap
 * accepts or refuses, and the manager reports whether data may be shared. A loopback location
 * service says that the rules apply, and the answer flag decides when it says so, which lets a
 * test put the player's choice before or after it. Start writes the settings and then launches the
 * SDK, so the flag has to be set before it. One test also restarts the app to see that the choice
 * is remembered.
 */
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
    // Atomic because the server's handler reads it on another thread.
    std::atomic<bool> answer = true;  // false holds the location service's answer back
    LoopbackServer location;

    ConsentTest() {
        location.server.Get("/gdpr", [this](const httplib::Request&, httplib::Response& response) {
            // Bounds the wait at 20 seconds, so the handler returns even when a test never
            // releases the answer.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!answer && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            response.set_content(R"({"gdpr_applies": true, "country_code": "DE"})", "application/json");
        });
        location.Start();
    }
    // Frees a handler that is still waiting before the server member is destroyed, so that a test
    // which stopped early does not hold up the teardown.
    ~ConsentTest() override { answer = true; }

    void Start(const char* requirement) {
        DefineSettings(
            {{"ConsentRequirement", requirement},
             {"GDPRPlatformTypeName", "Tervalon.MarketingSDK.Production.DataCollection.TervalonGDPRPlatform"},
             {"GDPRLocationUrl", location.Url()}});
        StartSdk();
    }

    // Looks the panel up anew on each call and gives null when none is open, which is how the
    // tests see it appear and go away.
    marketing::PrivacyPolicyPanel* Panel() { return engine::CurrentScene().Find<marketing::PrivacyPolicyPanel>(); }

    // Taps the middle of the button on the screen, so the press goes through the app's input and
    // not straight to a handler. The button must be visible, or the helper fails and does not tap.
    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->node().IsActiveInHierarchy());
        app.Tap(button->node().Get<engine::UiRect>()->ScreenRect().Center());
    }
};

struct ConsentCase {
    const char* requirement;
    bool accept;
    bool locationFirst;  // the location service answers before the player does
    // One entry for each time the check is expected to finish, so the length counts the events and
    // the values say what was sharable at that moment.
    std::vector<bool> sharableAtEachFinish;
};

// GoogleTest finds this by its name and uses it to show the parameter in its messages.
void PrintTo(const ConsentCase& c, std::ostream* out) {
    *out << c.requirement << (c.accept ? ", accepted " : ", refused ") << (c.locationFirst ? "after" : "before")
         << " the location answer";
}

class ConsentFormTest : public ConsentTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFormTest, LetsThePlayerAcceptOrRefuse) {
    {
        const ConsentCase& c = GetParam();
        answer = c.locationFirst;
        Start(c.requirement);
        marketing::DataCollectionManager& consent = marketing::MarketingSDK::DataCollectionManager();
        std::vector<bool> sharableAtEachFinish;
        // Stays true only if the manager already counts as finished each time the event is raised,
        // so listeners can query it from inside the event.
        bool finishedWhenRaised = true;
        consent.OnConsentCheckFinished.Subscribe(&consent, [&] {
            sharableAtEachFinish.push_back(consent.IsDataSharable());
            finishedWhenRaised = finishedWhenRaised && consent.IsConsentCheckFinished();
        });
        ASSERT_TRUE(app.WaitUntil([&] { return Panel() != nullptr; }));
        if (c.locationFirst) {
            // The panel alone does not prove that the answer has arrived, since the PrivacyPolicy
            // form can open without it.
            ASSERT_TRUE(app.WaitUntil([&] { return consent.GDPRApplies(); }));
        }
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
        // Releases the location service in the cases that held it back; in the others it is true
        // already.
        answer = true;
        // A refusal counts where the rules apply, which the location service may not have told yet.
        EXPECT_TRUE(app.WaitUntil([&] { return consent.GDPRApplies(); }));
        // Leaves time for the panel to close and for a second finish, so that an unexpected extra
        // event would show up in the list.
        app.Advance(2);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(consent.ConsentStatus(), c.accept ? ConsentStatus::Accepted : ConsentStatus::Rejected);
        EXPECT_TRUE(consent.IsConsentCheckFinished());
        EXPECT_TRUE(finishedWhenRaised);
        EXPECT_EQ(sharableAtEachFinish, c.sharableAtEachFinish);
        EXPECT_EQ(consent.IsDataSharable(), c.accept);
    }
}

// The consent form opens only once the location service has said that the rules apply. A refusal on the other form
// may come first: the check then finishes with the data sharable, and again once the rules are known to apply.
INSTANTIATE_TEST_SUITE_P(BothForms, ConsentFormTest,
                         ::testing::Values(ConsentCase{"GDPR", true, true, {true}},
                                           ConsentCase{"GDPR", false, true, {false}},
                                           ConsentCase{"PrivacyPolicy", true, true, {true}},
                                           ConsentCase{"PrivacyPolicy", false, true, {false}},
                                           ConsentCase{"PrivacyPolicy", true, false, {true}},
                                           ConsentCase{"PrivacyPolicy", false, false, {true, false}}));

// The refusal has to survive the restart: the second start opens no panel, and the check is
// finished with the data still not sharable.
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
