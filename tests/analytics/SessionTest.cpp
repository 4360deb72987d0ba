/*
 * Checks how sessions are timed and counted, with a wall clock that moves only when a test moves
 * it. SessionHelper is told of pauses directly in the first two tests. The last one starts the
 * whole SDK twice to see the count carried over from one launch to the next.
 */
#include <gtest/gtest.h>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "analytics/core/SessionHelper.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

using namespace std::chrono_literals;

class SessionTest : public testing::Test {
protected:
    test::TestApp app;
    std::chrono::system_clock::time_point now{std::chrono::seconds(1700000000)};

    void SetUp() override {
        // Reads now at each call, so adding to it moves the clock at once and no test has to
        // sleep.
        engine::Time().wallClock = [this] { return now; };
    }
};

TEST_F(SessionTest, APauseLongerThanTheIntervalStartsANewSession) {
    SessionHelper sessions;
    const int count = sessions.SessionCount();
    const std::string first = sessions.SessionId;
    int raised = 0;
    sessions.OnNewSession.Subscribe(&sessions, [&] { ++raised; });

    // Exactly the interval keeps the session, and the pause is not session time.
    now += 10s;
    sessions.HandlePause(true);
    now += 60s;
    sessions.HandlePause(false);
    EXPECT_EQ(sessions.SessionId, first);
    EXPECT_EQ(raised, 0);
    now += 5s;
    // 10 s before the pause and 5 s after it; the 60 s between are left out.
    EXPECT_DOUBLE_EQ(sessions.SessionLength(), 15);

    // One second more starts a new one.
    sessions.HandlePause(true);
    now += 61s;
    sessions.HandlePause(false);
    EXPECT_NE(sessions.SessionId, first);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sessions.SessionCount(), count + 1);
    EXPECT_DOUBLE_EQ(sessions.SessionLength(), 0);
}

TEST_F(SessionTest, ReadingTheLengthDuringAPauseEndsThePause) {
    SessionHelper sessions;
    now += 10s;
    sessions.HandlePause(true);
    now += 20s;
    EXPECT_DOUBLE_EQ(sessions.SessionLength(), 10);  // the pause so far is closed as by a resume
    now += 100s;
    sessions.HandlePause(false);  // changes nothing: no pause runs any more
    // 130 s have passed in all. Only the 20 s up to the first reading count as pause, so 110
    // remain.
    EXPECT_DOUBLE_EQ(sessions.SessionLength(), 110);
}

TEST(SessionCountTest, TheFirstLaunchIsSessionOneAndEachLaunchAfterAddsOne) {
    const auto setUp = [] {
        marketing::RegisterTypes();
        RegisterTypes();
        marketing::MarketingSDK::Settings()->AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
    };
    test::TestApp game(setUp);
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        game.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        // Global is asked only once there is an instance, as both appear some time after the
        // spawn.
        ASSERT_TRUE(game.AdvanceUntil([] { return Pulsegram::Instance() && Pulsegram::Instance()->Global(); }));
        EXPECT_EQ(AppUtils::GetAppLaunchCount(), launch);
        EXPECT_EQ(AppUtils::IsFirstAppLaunch(), launch == 1);
        EXPECT_EQ(Pulsegram::Instance()->Global()->session_id, launch);
        // Without a restart the second turn would still belong to the first launch.
        if (launch == 1) game.Restart();
    }
}

}  // namespace
}  // namespace pulsegram
