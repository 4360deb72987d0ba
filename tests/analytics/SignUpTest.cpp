#include <gtest/gtest.h>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAdapter.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

/// The SDK as shipped: no addresses, so the events stay in the cache.
class SignUpTest : public testing::Test {
protected:
    test::TestApp app{[] {
        marketing::RegisterTypes();
        RegisterTypes();
        marketing::MarketingSDK::Settings()->AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
    }};

    int CachedSignUps() {
        int count = 0;
        for (const CachedData& batch : Pulsegram::Instance()->Cache().GetEvents()) {
            for (const Json& event : batch.Events) count += event["event_name"] == "sign_up";
        }
        return count;
    }
};

TEST_F(SignUpTest, TheFlagIsSetOnlyOnceItsEventIsCached) {
    app.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
    ASSERT_TRUE(app.AdvanceUntil([] { return Pulsegram::Status() == InitializationStatus::Failed; }));
    // No level has installed a user block yet, so the sign-up was dropped, and it must be tried again.
    EXPECT_FALSE(PulsegramAdapter::IsSignedUp());
    EXPECT_EQ(CachedSignUps(), 0);

    marketing::MarketingSDK::Analytics().UpdateLevel(1);
    EXPECT_TRUE(PulsegramAdapter::IsSignedUp());
    EXPECT_EQ(CachedSignUps(), 1);

    app.Restart();
    app.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
    marketing::MarketingSDK::Analytics().UpdateLevel(1);
    ASSERT_TRUE(app.AdvanceUntil([] { return Pulsegram::Status() == InitializationStatus::Failed; }));
    app.Frames(3);
    EXPECT_EQ(CachedSignUps(), 1);  // the first run's, still waiting: once an installation
}

}  // namespace
}  // namespace pulsegram
