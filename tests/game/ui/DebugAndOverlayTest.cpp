/*
 * Drives a booted game through its debug console options and through the loss and return of its
 * connection. The option test sets values by name and reads them back from the managers, the
 * preferences and a fresh start. The connectivity tests point the game's probe at a local HTTP
 * server, where the online flag picks the answer, and follow the game through the requests that
 * reach the server, its log, its overlay and its clock.
 */
#include <atomic>

#include "engine/console/Console.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/RemoteConfigs.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VibrationManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/store/CustomizableItemData.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePage.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

class DebugOptionsTest : public test::ScreensFixture {
protected:
    // Throws on an unknown name, so the loop over the names can report a missing option, and a
    // later use of one ends the test instead of reading past the end of the list.
    static const engine::Console::Option& Option(const std::string& name) {
        const auto& options = engine::DebugConsole().Options();
        const auto option = std::ranges::find(options, name, &engine::Console::Option::name);
        if (option == options.end()) throw std::runtime_error("no option " + name);
        return *option;
    }
};

TEST_F(DebugOptionsTest, TheConsoleListsItsFiveOptionsAndEachWorks) {
    SetStoredGold(300);
    Boot();
    for (const char* name : {"ABState", "OpenAllMarketItems", "ClearPref", "UseHaptic", "UseSound"}) {
        EXPECT_NO_THROW(Option(name)) << name;
    }

    Option("UseHaptic").set(0);
    EXPECT_FALSE(VibrationManager::instance->IsEnable);
    // The fallback here is 1, so a 0 can only come from a stored value and not from a missing key.
    EXPECT_EQ(engine::Prefs().GetInt("UseHaptic", 1), 0);
    EXPECT_EQ(Option("UseHaptic").get(), 0);
    Option("UseSound").set(1);
    EXPECT_TRUE(AudioManager::Instance->isEnable);
    EXPECT_EQ(Option("UseSound").get(), 1);

    Option("OpenAllMarketItems").set(1);
    EXPECT_EQ(Option("OpenAllMarketItems").get(), 1);
    // Items marked as coming soon stay locked even when everything else is opened.
    for (const auto& info : StoreManager::instance->storePageInfos) {
        for (const auto& item : info.storePage->Items()) EXPECT_EQ(item->IsUnlocked, !item->isComingSoon) << item->id;
    }
    Option("OpenAllMarketItems").set(0);
    // The locks are checked after a reboot, so this covers what a new start finds: default items
    // and nothing more.
    Reboot();
    for (const auto& info : StoreManager::instance->storePageInfos) {
        for (const auto& item : info.storePage->Items()) {
            EXPECT_EQ(item->IsUnlocked, item->isDefault) << item->id << ": every unlock is gone";
        }
    }

    // Setting the option is what clears, even with a value of 0; the 300 gold stored before the
    // boot then reads as 0.
    Option("ClearPref").set(0);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_FALSE(engine::Prefs().Has("nickname"));
    app.Restart();
    engine::CurrentScene().Load("Main");
    ASSERT_TRUE(AwaitState(GameState::Menu, 10, 4));
    EXPECT_TRUE(Ui().menuPanel->needNickname) << "the next start asks for a nickname";
}

/// The game with its connectivity check on, and a probe on loopback that answers well only when told to.
class ConnectivityTest : public DebugOptionsTest {
protected:
    // Both members are atomic because the server's handler runs on a thread of its own while the
    // test reads and writes them.
    std::atomic<bool> online = false;
    std::atomic<int> probes = 0;
    test::LoopbackServer probe;  // after what it answers with, so that it stops first

    void SetUp() override {
        probe.server.Get("/generate_204", [this](const httplib::Request&, httplib::Response& response) {
            ++probes;
            // The game takes 204 as a working connection and 503 as a lost one.
            response.status = online ? 204 : 503;
        });
        // The route is registered before the server starts, and the address is set here so that it
        // is in place when the test calls Boot.
        marketing::MarketingSDK::Settings()->ConnectivityProbeUrl = probe.Start() + "/generate_204";
        RemoteConfigs& configs = engine::Shared<RemoteConfigs>();
        configs.IsCheckConnection = true;
        configs.CheckInternetFrequency = 1000;  // no check of its own while a test runs, but the first
    }

    engine::Node& LostPanel() const { return *Ui().internetLostPanel; }
    /// Waits until the game has heard this many failed probes.
    bool AwaitFailedProbes(int count) {
        // Waits on the log rather than on probes, because probes already rises in the handler,
        // before the game has received the answer.
        return app.WaitUntil([&] { return app.log.Count("error connection") >= count; });
    }
};

TEST_F(ConnectivityTest, TheLostConnectionOverlayLiesOverTheScreenAndItsRetryProbesAgain) {
    Boot();
    ASSERT_TRUE(AwaitFailedProbes(1));
    ASSERT_TRUE(LostPanel().IsActiveInHierarchy());
    MenuPanel& menu = *Ui().menuPanel;
    EXPECT_FALSE(CanPress(menu.startButton.Get())) << "the screen below takes no tap";

    Press(Ui().internetRetryButton.Get());
    ASSERT_TRUE(AwaitFailedProbes(2));
    // One request came from the boot and one from the retry button; the press after online turns
    // true makes the third.
    EXPECT_EQ(probes, 2);
    EXPECT_TRUE(LostPanel().IsActiveInHierarchy());

    online = true;
    Press(Ui().internetRetryButton.Get());
    ASSERT_TRUE(app.WaitUntil([&] { return !LostPanel().IsActiveInHierarchy(); }));
    EXPECT_EQ(probes, 3);
    EXPECT_TRUE(CanPress(menu.startButton.Get()));
}

TEST_F(ConnectivityTest, AFailedProbeStopsTheGameClockAndTheNextGoodAnswerStartsIt) {
    // Replaces the 1000 from SetUp, so the check repeats during the test without a press of the
    // retry button.
    engine::Shared<RemoteConfigs>().CheckInternetFrequency = 2;
    Boot();
    std::vector<bool> announced;
    Game().OnInternetStateChanged.Subscribe(&Game(), [&](bool state) { announced.push_back(state); });
    ASSERT_TRUE(app.WaitUntil([&] { return !announced.empty(); }));
    EXPECT_EQ(announced, std::vector{false});
    EXPECT_EQ(engine::Time().scale, 0);
    EXPECT_TRUE(LostPanel().IsActiveInHierarchy());

    // The check goes on probing on real time while the game's own clock stands still.
    online = true;
    // Read while the time scale is 0. The exact comparison after the wait holds only if no game
    // time passed before the second announcement.
    const double gameTime = engine::Time().now;
    const int before = probes;
    ASSERT_TRUE(app.WaitUntil([&] { return announced.size() == 2; }));
    EXPECT_GT(probes, before);
    EXPECT_EQ(engine::Time().now, gameTime);
    EXPECT_EQ(announced, (std::vector{false, true}));
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_FALSE(LostPanel().IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
