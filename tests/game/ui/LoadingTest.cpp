/*
 * Times the loading screen with a remote configuration that arrives and with one that never does.
 * Start picks the platform before the scene loads and then records each end of a wait, which the
 * parameterized test compares with the panel's own durations. A second test sets the time scale to
 * zero and expects loading to stand still.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/panels/LoadingPanel.h"

namespace game {
namespace {

/// A remote configuration that never arrives.
class SilentRemoteConfigPlatform : public marketing::RemoteConfigPlatformBase {
public:
    static constexpr const char* kTypeName = "Test.SilentRemoteConfigPlatform";
    using RemoteConfigPlatformBase::RemoteConfigPlatformBase;

    // Initialization does finish here, so only the configuration itself stays missing.
    void Initialize(bool) override { InitializeFinished(); }
};

class LoadingTest : public test::ScreensFixture, public testing::WithParamInterface<bool> {
protected:
    /// Starts the game, and notes each end of the loading wait with the game time it came at.
    void Start(bool configArrives) {
        if (!configArrives) {
            marketing::RegisterPlatform<SilentRemoteConfigPlatform>(SilentRemoteConfigPlatform::kTypeName);
            marketing::MarketingSDK::Settings()->RemoteConfigPlatformTypeName = SilentRemoteConfigPlatform::kTypeName;
        }
        engine::Prefs().SetString("nickname", "Tester");
        engine::CurrentScene().Load("Main");
        // Subscribed before any time is advanced, so that the first end cannot be missed.
        Find<LoadingPanel>().OnLoadingFinished.Subscribe(
            &_owner, [this](bool extended) { waits.emplace_back(extended, engine::Time().now); });
    }

    std::vector<std::pair<bool, double>> waits;

private:
    engine::Object _owner;
};

TEST_P(LoadingTest, TheLoadingWaitsOnceMoreOnlyForAMissingRemoteConfiguration) {
    const bool arrives = GetParam();
    Start(arrives);
    const LoadingPanel& loading = Find<LoadingPanel>();
    ASSERT_TRUE(AwaitState(GameState::Menu, 10, 30));
    const double handOver = engine::Time().now;
    // Runs past both waits, so that an end too many would show up in the count below.
    app.Advance(loading.loadingDuration + loading.extendedDuration + 1);

    ASSERT_EQ(waits.size(), arrives ? 1u : 2u);
    EXPECT_FALSE(waits[0].first);
    // Compared with the clock as it stands, so loading has to begin at game time zero.
    const double expected = loading.loadingDuration + (arrives ? 0 : loading.extendedDuration);
    EXPECT_NEAR(waits.back().second, expected, 0.1);
    EXPECT_NEAR(handOver, expected, 0.1);
    EXPECT_TRUE(waits.back().first == !arrives);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfiguration, LoadingTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "arrives" : "never_arrives"; });

TEST_F(LoadingTest, TheLoadingWaitStandsStillWhileTheGameIsFrozen) {
    // A TEST_F has no parameter, so GetParam must not be called here.
    Start(true);
    app.Frames(2);
    engine::Time().scale = 0;  // as the console or a lost connection does
    app.Advance(10);
    EXPECT_EQ(State(), GameState::Loading);
    engine::Time().scale = 1;
    EXPECT_TRUE(AwaitState(GameState::Menu, 5));
}

}  // namespace
}  // namespace game
