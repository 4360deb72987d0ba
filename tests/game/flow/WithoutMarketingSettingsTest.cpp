/*
 * Runs the game from a temporary folder that links to the project's assets except the marketing
 * settings, and checks that play and adverts still go on. The lambda given to GameFixture swaps
 * the asset root for that folder. A win, the menu and a rewarded advert are then walked through,
 * and TearDown compares the log with the one permitted message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/core/Assets.h"
#include "game/GameFixture.h"

namespace game {
namespace {

/// A folder of the shipped assets, but for the marketing settings.
struct AssetsWithoutSettings {
    test::TempDir folder;

    AssetsWithoutSettings() {
        for (const auto& entry : std::filesystem::directory_iterator(test::ProjectDir() / "assets")) {
            if (entry.path().stem() == "MarketingSettings") continue;
            // Links stand in for copies, so the test reads the same asset files as the others.
            std::filesystem::create_directory_symlink(entry.path(), folder.Path() / entry.path().filename());
        }
    }
};

// The order of the bases matters: the folder is filled before GameFixture is constructed, and
// outlives it.
class WithoutMarketingSettingsTest : private AssetsWithoutSettings, public test::GameFixture {
protected:
    WithoutMarketingSettingsTest()
        : GameFixture(false, [this] {
              auto& roots = engine::Assets().roots;
              std::erase(roots, test::ProjectDir() / "assets");
              roots.push_back(folder.Path());
          }) {}

    void TearDown() override {
        // The one error that a start without the settings is expected to report
        EXPECT_EQ(app.log.Count("Could not find Marketing Settings"), static_cast<int>(app.log.Errors().size()));
        app.log.Clear();
    }
};

TEST_F(WithoutMarketingSettingsTest, TheGamePlaysAndAdvertsGiveWayAtOnce) {
    ASSERT_EQ(marketing::MarketingSDK::Settings(), nullptr);
    StartLevel("LINES");
    ASSERT_TRUE(RunTo(32));
    for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
    ASSERT_TRUE(AwaitState(GameState::FinishSuccess));

    Game().FullyFinishGameplay();
    EXPECT_EQ(State(), GameState::Menu);
    Game().RetryGameplay(true);
    EXPECT_EQ(State(), GameState::Menu);

    std::optional<bool> earned;
    marketing::MarketingSDK::Ads().ShowRewarded([&](bool result) { earned = result; }, "test", "test");
    // An empty optional is not equal to false, so this passes only if the callback has already
    // run, with no frame in between.
    EXPECT_EQ(earned, false);
}

}  // namespace
}  // namespace game
