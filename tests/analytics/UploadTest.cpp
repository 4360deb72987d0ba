#include <gtest/gtest.h>

#include "LoopbackServers.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAdapter.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

/// The game's SDK with this one as its analytics platform, against the loopback servers.
class UploadTest : public testing::Test {
protected:
    test::LoopbackServers servers;
    std::unique_ptr<test::TestApp> app;

    void SetUp() override {
        ASSERT_TRUE(servers.Started()) << "the loopback servers need Node and `npm ci` in tests/analytics/servers";
        app = std::make_unique<test::TestApp>([this] {
            marketing::RegisterTypes();
            RegisterTypes();
            marketing::Settings& settings = *marketing::MarketingSDK::Settings();
            settings.AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
            settings.PulsegramConfigUrl = servers.Url("/config");
            settings.PulsegramIdentityUrl = servers.Url("/identity");
            settings.PulsegramStreamUrl = servers.Url("/stream");
        });
        Start();
    }

    void Start() {
        app->Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        marketing::MarketingSDK::Analytics().UpdateLevel(1);
        ASSERT_TRUE(app->WaitUntil([] { return Pulsegram::Initialized(); }));
    }
};

TEST_F(UploadTest, ADeadRegionListedFirstDoesNotWin) {
    app->Quit();
    servers.SetFaults({{"deadRegionFirst", true}});
    app->Restart();
    Start();
    EXPECT_EQ(Pulsegram::Instance()->Client().Region()->region, "test-region-1");
}

}  // namespace
}  // namespace pulsegram
