/*
 * Checks how the analytics manager hands calls on to several platforms that become ready at
 * different times. Calls made early are kept per platform and replayed in order once that platform
 * reports ready, while later ones go straight through. A platform that notes its calls is
 * registered under a type name, the manager builds it from the settings, and the tests reach the
 * built objects through a static list.
 */
#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"
#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"
#include "MarketingSDK/Core/Settings.h"
#include "SdkTest.h"

namespace test {
namespace {

using ::testing::ElementsAre;

/// Notes the calls it gets, and is ready when the test says.
class NotingPlatform : public marketing::AnalyticsPlatformBase {
public:
    // The live platforms in the order they were built, kept by the constructor and destructor. The
    // manager owns them; these pointers just let a test find them by index.
    static inline std::vector<NotingPlatform*> made;

    std::vector<std::string> got;

    NotingPlatform(engine::Object& root, marketing::Settings& settings) : AnalyticsPlatformBase(root, settings) {
        PlatformID = "Noting" + std::to_string(made.size());
        made.push_back(this);
    }
    ~NotingPlatform() override { std::erase(made, this); }

    // Reports readiness from the test, which is what releases the calls kept for this platform.
    void Ready() { InitializeFinished(); }

    void LogGenericEvent(marketing::Text key) override { got.push_back(key); }
    // Notes the name without the value, so the tests do not depend on the time stored in
    // FirstSessionTime.
    void SetUserProperty(marketing::Text name, marketing::Text) override { got.push_back("property " + name); }
    void LogLevelEvent(int index, marketing::Text id, marketing::LevelStatus status, float time,
                       const std::optional<marketing::Parameters>&) override {
        got.push_back(fmt::format("level {} {} {} {}", index, id, marketing::NameOf(status), time));
    }
};

class AnalyticsManagerTest : public SdkTest {
protected:
    engine::Object root;
    marketing::Settings settings;
    std::unique_ptr<marketing::AnalyticsManager> analytics;

    AnalyticsManagerTest() {
        NotingPlatform::made.clear();
        marketing::RegisterPlatform<NotingPlatform>("Test.NotingPlatform");
        // The same name twice gives two separate platforms, so one can be ready while the other
        // still waits. The type has to be registered before the manager is built.
        settings.AnalyticsPlatformTypeName = {"Test.NotingPlatform", "Test.NotingPlatform"};
        analytics = std::make_unique<marketing::AnalyticsManager>(root, settings);
    }

    NotingPlatform& Platform(int index) { return *NotingPlatform::made.at(index); }
};

TEST_F(AnalyticsManagerTest, CallsWaitForEachPlatformToBeReadyAndKeepTheirOrder) {
    analytics->LogLevelEvent(3, "7", marketing::LevelStatus::Start);  // before the manager starts
    analytics->Initialize(true, true, {});
    Platform(0).Ready();
    // The first platform is ready by now and has had its first-session calls, so "Second" comes
    // after them. The other one still stores "Second" and gets its first-session calls after the
    // replay, which is why the two orders differ.
    analytics->LogGenericEvent("Second");
    EXPECT_THAT(Platform(0).got,
                ElementsAre("level 3 7 Start 0", "FirstSession", "property FirstSessionTime", "Second"));
    EXPECT_THAT(Platform(1).got, ElementsAre());
    Platform(1).Ready();
    EXPECT_THAT(Platform(1).got,
                ElementsAre("level 3 7 Start 0", "Second", "FirstSession", "property FirstSessionTime"));
}

TEST_F(AnalyticsManagerTest, ALaterSessionHasNoFirstSessionEvent) {
    analytics->Initialize(true, false, {});
    Platform(0).Ready();
    analytics->LogGenericEvent("Only");
    EXPECT_THAT(Platform(0).got, ElementsAre("Only"));
}

TEST_F(AnalyticsManagerTest, TheCacheKeepsAtMost8192Calls) {
    // The texts run from 0 to 8192, one more than fits. The newest call is the one discarded, so
    // the last text replayed is 8191.
    for (int i = 0; i < 8193; ++i) analytics->LogGenericEvent(std::to_string(i));
    EXPECT_EQ(app.log.Count("Max record count reached at 8192, discarding analytic event for method : LogGenericEvent"),
              2);  // one for each platform
    analytics->Initialize(true, false, {});
    Platform(0).Ready();
    ASSERT_EQ(Platform(0).got.size(), 8192u);
    EXPECT_EQ(Platform(0).got.back(), "8191");
}

TEST_F(AnalyticsManagerTest, AnyUnknownPlatformIsTheDummy) {
    // A name that was not registered does not fail or leave a gap; the manager puts the Dummy
    // platform in its place.
    settings.AnalyticsPlatformTypeName = {"No.Such.Platform"};
    marketing::AnalyticsManager other(root, settings);
    EXPECT_EQ(other.PlatformCount(), 1);
    EXPECT_EQ(other.GetPlatformID(0), "Dummy");
}

}  // namespace
}  // namespace test
