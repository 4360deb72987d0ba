#include "engine/console/Console.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VibrationManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/store/CustomizableItemData.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePage.h"

namespace game {
namespace {

class DebugOptionsTest : public test::ScreensFixture {
protected:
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
    EXPECT_EQ(engine::Prefs().GetInt("UseHaptic", 1), 0);
    EXPECT_EQ(Option("UseHaptic").get(), 0);
    Option("UseSound").set(1);
    EXPECT_TRUE(AudioManager::Instance->isEnable);
    EXPECT_EQ(Option("UseSound").get(), 1);

    Option("OpenAllMarketItems").set(1);
    EXPECT_EQ(Option("OpenAllMarketItems").get(), 1);
    for (const auto& info : StoreManager::instance->storePageInfos) {
        for (const auto& item : info.storePage->Items()) EXPECT_EQ(item->IsUnlocked, !item->isComingSoon) << item->id;
    }
    Option("OpenAllMarketItems").set(0);
    Reboot();
    for (const auto& info : StoreManager::instance->storePageInfos) {
        for (const auto& item : info.storePage->Items()) {
            EXPECT_EQ(item->IsUnlocked, item->isDefault) << item->id << ": every unlock is gone";
        }
    }

    Option("ClearPref").set(0);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_FALSE(engine::Prefs().Has("nickname"));
    app.Restart();
    engine::CurrentScene().Load("Main");
    ASSERT_TRUE(AwaitState(GameState::Menu, 10, 4));
    EXPECT_TRUE(Ui().menuPanel->needNickname) << "the next start asks for a nickname";
}

TEST_F(DebugOptionsTest, TheLostConnectionOverlayLiesOverTheScreenAndItsRetryProbesAgain) {
    Boot();
    MenuPanel& menu = *Ui().menuPanel;
    ASSERT_TRUE(CanPress(menu.startButton.Get()));
    Game().UpdateInternetState(true);
    Game().UpdateInternetState(false);
    app.Frames(2);
    ASSERT_TRUE(Ui().internetLostPanel->IsActiveInHierarchy());
    EXPECT_FALSE(CanPress(menu.startButton.Get())) << "the screen below takes no tap";
    Press(Ui().internetRetryButton.Get());
    app.Advance(2);  // no probe address is set, so the overlay stays up
    EXPECT_TRUE(Ui().internetLostPanel->IsActiveInHierarchy());

    Game().UpdateInternetState(true);
    app.Frames(2);
    EXPECT_FALSE(Ui().internetLostPanel->IsActiveInHierarchy());
    EXPECT_TRUE(CanPress(menu.startButton.Get()));
}

}  // namespace
}  // namespace game
