/*
 * Closes the game on each of its screens and expects the next start to show the same progress.
 * MakeProgress builds up a saved game, GoTo leads to one screen and stops there, often in the
 * middle of an animation, and Now takes a snapshot before and after the reboot. The two snapshots
 * must be equal in every field.
 */
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/progress/CharacterProgressData.h"
#include "game/ui/progress/CharacterProgressManager.h"
#include "game/ui/store/CustomizableItemData.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePage.h"

namespace game {
namespace {

/// What a player would miss after a restart.
struct Progress {
    std::string nickname;
    int level = 0;
    int gold = 0;
    int rank = 0;
    std::vector<std::string> characters;
    std::vector<std::string> selections;
    std::vector<int> home;  // the variant in use of each decoration

    // Compares all fields, and the lists in their order, so a new field joins the check by itself
    // once Now fills it.
    bool operator==(const Progress&) const = default;
};

// Used by GoogleTest to show both snapshots when they differ; a new field has to be added here by
// hand.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << p.nickname << " level " << p.level << " gold " << p.gold << " rank " << p.rank << " characters";
    for (const auto& id : p.characters) *out << " " << id;
    *out << " selections";
    for (const auto& id : p.selections) *out << " " << id;
    *out << " home";
    for (int index : p.home) *out << " " << index;
}

enum class Screen { Menu, Run, SuccessCoinsInFlight, LeaderboardClimbing, Failure, Home, Store };

void PrintTo(Screen screen, std::ostream* out) {
    // Indexed by the enum's value, so the names must keep the order of Screen: Home is 5 and finds
    // "home".
    constexpr const char* kNames[] = {"menu", "run",  "success with coins in flight", "leaderboard climbing", "failure",
                                      "home", "store"};
    *out << kNames[static_cast<int>(screen)];
}

class RestartTest : public test::ScreensFixture, public testing::WithParamInterface<Screen> {
protected:
    Progress Now() const {
        // Designated initializers have to follow the order in which Progress declares its fields.
        Progress now{.nickname = engine::Prefs().GetString("nickname"),
                     .level = Levels().GetTotalLevelCount(),
                     .gold = StoredGold(),
                     .rank = engine::Prefs().GetInt("Rank")};
        // Characters, selections and decorations are read from the running managers, so after a
        // reboot they show what the game has loaded, not just what is on record.
        for (const auto& character : CharacterProgressManager::instance->unlockedCharacters) {
            now.characters.push_back(character->id);
        }
        for (const auto& info : StoreManager::instance->storePageInfos) {
            now.selections.push_back(info.storePage->SelectedItemId);
        }
        for (const auto& item : Game().homeManager->homeItems) now.home.push_back(item->GetActiveItemIndex());
        return now;
    }

    /// Some progress of every kind, as a few days of play would leave it.
    void MakeProgress() {
        // Written before Boot, so that the game starts with these values.
        engine::Prefs().SetString("nickname", "Ada");
        engine::Prefs().SetInt("Rank", 321);
        SetStoredGold(450);
        Boot();
        Game().FullyFinishGameplay();  // a level won
        // A failed ASSERT leaves only this function; the test then goes on to its own checks of
        // the result.
        ASSERT_TRUE(AwaitState(GameState::Menu, 5));
        CharacterProgressManager::instance->UnlockCharacter();
        StoreManager& store = *StoreManager::instance;
        // Holds a share of the item, so it stays alive through both calls below.
        const std::shared_ptr<CustomizableItemData> item = store.storePageInfos.at(0).storePage->Items().at(2);
        store.UnlockStoreItem(*item);
        // Unlocking and putting to use are separate steps; this one is meant to show up in the
        // selections.
        Game().OnUsedStoreItem(*item);
        HomeItem& decoration = *Game().homeManager->homeItems.front();
        // Variant 1 instead of the initial 0, so that a lost choice would be noticed.
        decoration.UpgradeItem(decoration.upgrades.at(1), true);
        decoration.RefleshItem();
        // After this reboot, the first snapshot already rests on loaded data.
        Reboot();
    }

    void GoTo(Screen screen) {
        switch (screen) {
            case Screen::Menu: return;
            // Advance returns nothing, so returning its call simply ends the case.
            case Screen::Run: Game().StartGameplay(); return app.Advance(3);
            case Screen::SuccessCoinsInFlight: {
                FinishSuccessPanel& success = *Ui().finishSuccessPanel;
                Ui().ShowPanel(success);
                ASSERT_TRUE(AwaitTappable(success.pointMultiplyChart->noThanksButton.Get()));
                // Turning the offer down sends the coins off; 0.6 seconds later they are still on
                // their way.
                Press(success.pointMultiplyChart->noThanksButton.Get());
                return app.Advance(0.6f);
            }
            case Screen::LeaderboardClimbing: {
                FinishSuccessPanel& success = *Ui().finishSuccessPanel;
                Ui().ShowPanel(success);
                // Goes straight to the leaderboard, without passing through the multiplier chart.
                success.ShowLeaderBoard();
                ASSERT_TRUE(AwaitTappable(success.leaderBoard->noThanksButton.Get()));
                Press(success.leaderBoard->noThanksButton.Get());
                return app.Advance(0.5f);
            }
            case Screen::Failure:
                Game().StartGameplay();
                app.Advance(1);
                // False reports a lost run, which opens the failure screen.
                Game().GameplayController_OnGameplayFinished(false);
                return app.Advance(1);
            case Screen::Home:
                Game().GoHome();
                app.Advance(1);
                // Stops with a decoration selected, a place in the room where nothing has been
                // bought or confirmed.
                Game().homeManager->OnItemSelected(*Game().homeManager->homeItems.front());
                return app.Advance(1.5f);
            case Screen::Store: Ui().OpenStore(); return app.Advance(1);
        }
    }
};

TEST_P(RestartTest, ClosedAtAnyScreenTheGameStartsAgainWithAllItsProgress) {
    MakeProgress();
    const Progress made = Now();
    ASSERT_EQ(made.nickname, "Ada");
    // The game starts at level 1 and one level was won, hence 2.
    ASSERT_EQ(made.level, 2);
    ASSERT_GE(made.characters.size(), 2u);
    ASSERT_EQ(made.home.front(), 1);
    GoTo(GetParam());
    // Taken after reaching the screen, because the way there can itself earn something: on the
    // success screen the gold has already grown, so made would no longer be the right measure.
    const Progress before = Now();
    if (GetParam() == Screen::SuccessCoinsInFlight) {
        EXPECT_GT(before.gold, made.gold) << "the reward is stored before the coins land";
    }
    Reboot();
    EXPECT_EQ(Now(), before);
}

// Lists every value of Screen; a new one is tested only when it is added here too, along with its
// name in PrintTo.
INSTANTIATE_TEST_SUITE_P(Screens, RestartTest,
                         testing::Values(Screen::Menu, Screen::Run, Screen::SuccessCoinsInFlight,
                                         Screen::LeaderboardClimbing, Screen::Failure, Screen::Home, Screen::Store));

}  // namespace
}  // namespace game
