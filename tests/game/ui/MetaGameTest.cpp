/*
 * Plays through what a player gains outside the runs: characters, store looks, home decorations
 * and a nickname. Most tests boot the game, act through its managers or buttons, and reboot to see
 * what was kept. Gold and preferences are set before Boot, so that the game starts with them.
 * After a reboot the tests look their objects up anew and carry over only plain values such as ids
 * and costs.
 */
#include <set>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/doors/ChoiceDoor.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/level/LevelManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/home/HomeUpgradeItem.h"
#include "game/ui/home/ItemUI.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/NicknameModel.h"
#include "game/ui/panels/PlayerUI.h"
#include "game/ui/progress/CharacterProgressData.h"
#include "game/ui/progress/CharacterProgressManager.h"
#include "game/ui/store/CustomizableItemData.h"
#include "game/ui/store/ProgressionPanel.h"
#include "game/ui/store/StoreItem.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePage.h"
#include "game/ui/store/StorePageItem.h"
#include "game/ui/store/StorePanel.h"
#include "game/ui/store/StoreScrollItem.h"

namespace game {
namespace {

class MetaGameTest : public test::ScreensFixture {
protected:
    // Needs a booted game, since the instance is dereferenced as it stands.
    static CharacterProgressManager& Progress() { return *CharacterProgressManager::instance; }
    // The first page of the store; like Progress, it can be asked for only after Boot.
    static StorePage& LooksPage() { return *StoreManager::instance->storePageInfos.at(0).storePage; }

    // Searches each view, grid and tile for the id. It throws instead of returning null, so a
    // wrong id fails the test with its name. The reference must not be kept over a Reboot, which
    // builds the tiles again.
    StoreItem& Tile(const std::string& id) const {
        for (const auto& view : Ui().storePanel->views) {
            for (const auto& grid : view->groups) {
                for (const auto& tile : grid->tiles) {
                    if (tile->CustomizableData->id == id) return *tile;
                }
            }
        }
        throw std::runtime_error("no tile " + id);
    }
};

TEST_F(MetaGameTest, ABarStoredFullUnlocksItsCharacterOnTheNextSuccessScreen) {
    Boot();
    const std::string target = Progress().currentProgressId;
    ASSERT_FALSE(target.empty());
    // Stores the full bar without the unlock that would follow it, which is the state a player
    // leaves by closing the app at that moment.
    Progress().SaveForPercent(100);  // and the app is closed during the fill
    Reboot();
    // Loading alone unlocks nothing: the full character is still the one being worked toward.
    ASSERT_EQ(Progress().currentProgressId, target);

    Ui().ShowPanel(*Ui().finishSuccessPanel);
    app.Advance(2);
    ASSERT_NE(Progress().GetNewlyOpenIfExist(), nullptr);
    EXPECT_EQ(Progress().GetNewlyOpenIfExist()->id, target);
    // The unlock also moves on to another character and starts its bar at zero.
    EXPECT_NE(Progress().currentProgressId, target);
    EXPECT_EQ(Progress().GetProgressPercent(), 0);
    // Noted before the level ends, to be looked for on the doors of the next one.
    const CharacterType look = Progress().GetNewlyOpenIfExist()->characterItemSetType;

    Game().FullyFinishGameplay();
    ASSERT_TRUE(AwaitState(GameState::Menu, 5));
    const auto doors = engine::CurrentScene().FindAll<ChoiceDoor>();
    EXPECT_TRUE(std::ranges::any_of(doors, [&](const auto& door) { return door->characterID == look; }))
        << "it stands on a door of the next level";

    Reboot();
    ASSERT_NE(Progress().GetNewlyOpenIfExist(), nullptr) << "the next level offers it on a door";
    EXPECT_EQ(Progress().GetNewlyOpenIfExist()->id, target);
    const auto& unlocked = Progress().unlockedCharacters;
    EXPECT_TRUE(std::ranges::any_of(unlocked, [&](const auto& character) { return character->id == target; }));
}

TEST_F(MetaGameTest, TheStoreKeepsThePlayersChoiceThroughPurchasesAndRestarts) {
    // The purchase below leaves 700 of these 1200, so the look costs 500.
    SetStoredGold(1200);
    Boot();
    // The menu's own button cannot be pressed, which is why the test opens the store by a direct
    // call.
    EXPECT_FALSE(CanPress(Ui().menuPanel->storeButton.Get()));
    ASSERT_EQ(LooksPage().SelectedItemId, "Basic");
    Ui().OpenStore();
    StorePanel& store = *Ui().storePanel;
    app.Advance(0.5f);

    // Pressing a locked tile only picks it; the unlock button then makes the purchase.
    Press(Tile("Influencer").itemButton.Get());
    ASSERT_TRUE(CanPress(store.unlockButton.Get()));
    Press(store.unlockButton.Get());
    app.Advance(0.5f);
    EXPECT_TRUE(Tile("Influencer").IsUnlocked);
    EXPECT_EQ(StoredGold(), 700) << "the price is taken from the stored total";
    EXPECT_EQ(LooksPage().SelectedItemId, "Influencer");

    // Going back to the older look makes the selected item differ from the last one unlocked.
    // Without this step, a restart that merely selected the newest item would pass too.
    Press(Tile("Basic").itemButton.Get());
    app.Frames(2);
    EXPECT_EQ(LooksPage().SelectedItemId, "Basic");
    Press(store.closeButton.Get());
    app.Frames(2);
    EXPECT_TRUE(Ui().menuPanel->IsShown());
    EXPECT_FALSE(CanPress(Ui().menuPanel->storeButton.Get())) << "the menu keeps the way to the store hidden";

    Reboot();  // the tiles are built again, the last unlocked one last
    EXPECT_EQ(LooksPage().SelectedItemId, "Basic");
    EXPECT_TRUE(Tile("Influencer").IsUnlocked);
    EXPECT_EQ(StoredGold(), 700);
    // Checked once more after a second, in case something selects another tile late.
    app.Advance(1);
    EXPECT_EQ(LooksPage().SelectedItemId, "Basic");
}

// No screen shows this panel, so it is put on the canvas here.
TEST_F(MetaGameTest, TheProgressionPanelFillsTowardTheNextItemAndOffersItOnceFull) {
    Boot();
    // The component fields refer to the child nodes by name, so a node renamed here has to be
    // renamed in the fields as well. Bar serves both as the progress widget and as the unlock
    // animation.
    constexpr std::string_view kPanel = R"({ "name": "Progression",
      "components": { "UiRect": {}, "CanvasGroup": {}, "ProgressionPanel": {
          "progressWidget": "Bar", "claimButton": "Claim", "continueButton": "Continue", "noThanksButton": "NoThanks",
          "noThanksWidget": "NoThanks", "confettiEffect": "Confetti", "unlockAnimation": "Bar" } },
      "children": [
        { "name": "Bar", "components": { "UiRect": {}, "AutoAnimation": {},
            "UnlockProgressUI": { "fillImage": "Fill", "bckground": "Back", "useTimedFill": true, "timedFillSpeed": 0.5 } },
          "children": [{ "include": "ui/kit#Icon", "name": "Back" }, { "include": "ui/kit#Icon", "name": "Fill" }] },
        { "include": "ui/kit#Button", "name": "Claim" },
        { "include": "ui/kit#Button", "name": "Continue", "position": [0, -200, 0] },
        { "include": "widgets/buttons#NoThanks", "position": [0, -400, 0] },
        { "include": "screens/parts#Confetti", "components": { "UIParticleEffect": {} } } ] })";
    auto& panel = *app.Spawn(kPanel, &Ui().node()).Get<ProgressionPanel>();
    app.Frames(1);
    // Counts the entries into the menu, which is how the test sees that the panel has ended the
    // level.
    int menus = 0;
    engine::Object listener;
    Game().OnGameStateChanged.Subscribe(&listener,
                                        [&](GameState, GameState state) { menus += state == GameState::Menu; });
    StoreSave& saved = engine::Shared<StoreSave>();

    ASSERT_TRUE(panel.ProgressionActive());
    // An item to work toward has been chosen by now, although the test never picked one.
    ASSERT_TRUE(saved.ProgressItemId);
    // Copied, because the claim further down clears the saved id.
    const std::string item = *saved.ProgressItemId;
    panel.ShowPanel();
    EXPECT_FLOAT_EQ(saved.ProgressPercent, 6) << "stored before the bar moves";
    app.Advance(1);
    EXPECT_FALSE(panel.claimButton->node().IsActive()) << "nothing is offered short of full";
    ASSERT_TRUE(app.AdvanceUntil([&] { return menus == 1; }, 3)) << "the level ends a second after the fill";

    // The first showing added 6, so from 95 a single further showing is enough to fill the bar.
    StoreManager::instance->SaveForPercent(95);
    ASSERT_TRUE(panel.ProgressionActive());
    panel.ShowPanel();
    ASSERT_TRUE(AwaitTappable(panel.claimButton.Get(), 5));
    EXPECT_EQ(menus, 1) << "a full bar waits for the player";
    Press(panel.claimButton.Get());
    // The claim is paid for with a video, so the item is unlocked only after the advert has been
    // watched.
    ASSERT_TRUE(EndAdvert(test::Advert::Earned));
    EXPECT_TRUE(saved.IsUnlocked(item));
    EXPECT_FALSE(saved.ProgressItemId) << "the next showing works toward another item";
    EXPECT_EQ(saved.ProgressPercent, 0);
    // Brackets the three seconds: still no new menu after 2.5, then one within the next second.
    app.Advance(2.5f);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(app.AdvanceUntil([&] { return menus == 2; }, 1)) << "three seconds after the claim";
}

TEST_F(MetaGameTest, ARandomProgressItemIsAlwaysALockedOneUntilAllAreCollected) {
    Boot();
    StoreManager& store = *StoreManager::instance;
    EXPECT_FALSE(store.IsProgressItemsCollectedFully()) << "none has been drawn yet";
    std::set<std::string> drawn;
    // The loop does nothing with an item but note it, so the draw itself has to count it as
    // collected. A null result means that none is left.
    while (const CustomizableItemData* item = store.GetRandomLockedProgressItem()) {
        // insert reports false for an id that is already in the set, which exposes a repeated
        // draw.
        EXPECT_TRUE(drawn.insert(item->id).second) << item->id << " was drawn again";
        ASSERT_LE(drawn.size(), store.progressItems.size());
    }
    EXPECT_EQ(drawn.size(), store.progressItems.size());
    // With a single item the check for repeats would prove nothing.
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_TRUE(store.IsProgressItemsCollectedFully());
}

TEST_F(MetaGameTest, AHomeItemIsPaidForOnce) {
    SetStoredGold(1000);
    Boot();
    // False asks for an item that is still locked; the result is null if there is none.
    HomeItem* locked = GoHomeToItem(false);
    ASSERT_NE(locked, nullptr);
    HomeItem& item = *locked;
    HomeManager& home = *Game().homeManager;
    // Read before the purchase, so the expected gold does not depend on the item's later state.
    const int cost = static_cast<int>(item.GetUnlockCost());

    item.itemUI->BuyClicked();  // two presses within one frame
    item.itemUI->BuyClicked();
    EXPECT_TRUE(item.IsUnlocked());
    EXPECT_EQ(StoredGold(), 1000 - cost);

    // Its variants: the second press of an upgrade takes nothing more.
    home.OnItemSelected(item);
    // The panel's variants are used only after the camera has come to rest at the item.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !home.isCamMoving; }, 5));
    HomePanel& panel = *Ui().homePanel;
    // Index 1 is used below; index 0 is the variant a home item starts with.
    ASSERT_GE(panel.activeItems.size(), 2u);
    Press(panel.activeItems[1]->upgradeButton.Get());
    ASSERT_TRUE(CanPress(panel.upgradeButton.Get()));
    const int variantCost = static_cast<int>(item.upgrades[1].cost);
    // Both clicks are raised directly on the button with no frame between them, so the second
    // arrives even if the first has made the button unavailable.
    panel.upgradeButton->OnClick();
    panel.upgradeButton->OnClick();
    EXPECT_EQ(StoredGold(), 1000 - cost - variantCost);
    EXPECT_EQ(item.GetActiveItemIndex(), 1);

    // Copied out because item refers into the game that Reboot replaces; the type finds the same
    // decoration again afterwards.
    const HomeItem::HomeItemType type = item.homeItemType;
    Reboot();
    EXPECT_EQ(StoredGold(), 1000 - cost - variantCost);
    EXPECT_EQ((*std::ranges::find_if(Game().homeManager->homeItems,
                                     [&](const auto& other) { return other->homeItemType == type; }))
                  ->GetActiveItemIndex(),
              1);
}

// One typed name and what should become of it; stored is not looked at when the name is refused.
struct NicknameCase {
    std::string typed;
    bool accepted;
    std::string stored;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NicknameCase. It makes a failure show the typed text instead of raw bytes.
void PrintTo(const NicknameCase& c, std::ostream* out) { *out << "'" << c.typed << "'"; }

class NicknameTest : public MetaGameTest, public testing::WithParamInterface<NicknameCase> {};

TEST_P(NicknameTest, CountsCharactersAndKeepsTheTextAsTyped) {
    const NicknameCase& c = GetParam();
    engine::Prefs().SetString("nickname", "");  // counts as none
    Boot();
    MenuPanel& menu = *Ui().menuPanel;
    ASSERT_TRUE(menu.needNickname);
    EXPECT_FALSE(CanPress(menu.startButton.Get()));
    engine::InputField& field = *menu.nicknameModel->inputField;
    // The field takes the focus by itself; text pushed before that would not reach it.
    ASSERT_TRUE(app.AdvanceUntil([&] { return field.IsFocused(); }, 2));

    engine::Input().Push(engine::TextEvent{c.typed});
    app.Frames(1);
    // The field holds even a name that is too long exactly as typed; the refusal comes with Enter.
    ASSERT_EQ(field.text, c.typed);
    engine::Input().Push(engine::KeyEvent{engine::Key::Enter});
    app.Frames(2);
    EXPECT_EQ(menu.needNickname, !c.accepted);
    // A refused name leaves the start button blocked, and there is nothing stored to compare.
    if (!c.accepted) {
        EXPECT_FALSE(CanPress(menu.startButton.Get()));
        return;
    }
    EXPECT_EQ(engine::Prefs().GetString("nickname"), c.stored);
    EXPECT_EQ(Player().playerUI->nickname->text, c.stored);
    EXPECT_TRUE(CanPress(menu.startButton.Get()));

    // For the empty entry this also shows that the generated name is kept and not made anew.
    Reboot();
    EXPECT_FALSE(Ui().menuPanel->needNickname);
    EXPECT_EQ(engine::Prefs().GetString("nickname"), c.stored);
}

// The limit is 10 characters, not bytes: the third name has exactly 10 and passes, the fourth has
// 11 and is refused. The last has 5 characters in 10 bytes. An empty entry is accepted and gets a
// generated name, whose number must come out the same in each run for this to hold.
INSTANTIATE_TEST_SUITE_P(Names, NicknameTest,
                         testing::Values(NicknameCase{"Robin", true, "Robin"}, NicknameCase{"", true, "Player625"},
                                         NicknameCase{"ÇağlaÖzgür", true, "ÇağlaÖzgür"},  // 10 characters, 14 bytes
                                         NicknameCase{"ÇağlaÖzgürr", false, ""},
                                         NicknameCase{"<b>&\"%s", true, "<b>&\"%s"},
                                         NicknameCase{"😀星Ana", true, "😀星Ana"}));

// With --debug, Space ends the run and takes a picture; not while it is typed into a name.
TEST(DebugNicknameTest, TypingASpaceIsNoDeveloperKey) {
    // Builds its own app instead of using the fixture, because the debug flag is passed on
    // construction.
    test::TestApp app(app::RegisterModules, /*debug=*/true);
    engine::CurrentScene().Load("Main");
    ASSERT_TRUE(app.AdvanceUntil([] { return GameManager::Instance->CurrentGameState == GameState::Menu; }, 10, 4));
    const MenuPanel& menu = *engine::Ref<MenuPanel>(engine::CurrentScene().Find<MenuPanel>(engine::Search::All));
    ASSERT_TRUE(menu.needNickname);
    // Noted before typing, since a run ended by the developer key would change the count.
    const int level = GameManager::Instance->gameplayController->levelManager->GetTotalLevelCount();
    ASSERT_TRUE(app.AdvanceUntil([&] { return menu.nicknameModel->inputField->IsFocused(); }, 2));

    // A keyboard sends both the text and the key press for a space, so both are pushed here.
    engine::Input().Push(engine::TextEvent{"Ann Lee"});
    engine::Input().Push(engine::KeyEvent{engine::Key::Space});
    app.Frames(2);
    EXPECT_EQ(GameManager::Instance->gameplayController->levelManager->GetTotalLevelCount(), level);
    engine::Input().Push(engine::KeyEvent{engine::Key::Enter});
    app.Frames(2);
    // A single space in the stored name shows that the key event added no second one.
    EXPECT_EQ(engine::Prefs().GetString("nickname"), "Ann Lee");
    EXPECT_EQ(GameManager::Instance->CurrentGameState, GameState::Menu);
    EXPECT_THAT(app.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
