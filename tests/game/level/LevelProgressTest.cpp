/*
 * Checks which level the game opens after a win, a retry or a restart, and how it copes with
 * damaged stored progress. The tests write preferences before Boot, since progress is read at the
 * start, and use Reboot to start again on the same data. While the first pass lasts, levels follow
 * the list in order; after it they are drawn at random, and the indexes already drawn are stored
 * as a JSON list. WinLevel plays a level through, while PassLevel only marks it as won.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Preferences.h"
#include "game/GameFixture.h"

namespace game {
namespace {

class LevelProgressTest : public test::GameFixture {
protected:
    /// Plays the current level to a win with a grown character, and goes on to the menu before the next.
    void WinLevel() {
        Game().StartGameplay();
        ASSERT_TRUE(RunTo(32));
        // The character is grown at the end of the run so that the finish is a success.
        for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
        ASSERT_TRUE(AwaitState(GameState::FinishSuccess));
        Game().FullyFinishGameplay();
        if (State() == GameState::Home) Game().ExitHome();  // some level numbers open the home first
        ASSERT_EQ(State(), GameState::Menu);
    }

    /// Goes on to the next level as a win would.
    void PassLevel() {
        // The flag alone makes FullyFinishGameplay go on to the next level, so no run is needed.
        Game().isSuccessLastLevel = true;
        Game().FullyFinishGameplay();
    }

    int LevelCount() const { return static_cast<int>(Levels().activeLevels.size()); }
    static nlohmann::json StoredUsedList() {
        // With exceptions turned off, text that is not JSON gives a discarded value, which fails
        // the comparison instead of throwing.
        return nlohmann::json::parse(engine::Prefs().GetString("usedLevelIndexs"), nullptr, false);
    }
};

TEST_F(LevelProgressTest, AFreshStartPlaysTheListInOrder) {
    Boot();
    EXPECT_EQ(Levels().currentLevelIndex, 0);
    // The total counts from one while the index counts from zero: index 0 goes with a total of 1,
    // and index 1 with 2.
    EXPECT_EQ(Levels().GetTotalLevelCount(), 1);
    EXPECT_EQ(Levels().GetCurrentLevelID(), Levels().defaultLevels.at(0)->levelID);

    WinLevel();
    EXPECT_EQ(Levels().currentLevelIndex, 1);
    EXPECT_EQ(Levels().GetTotalLevelCount(), 2);
    EXPECT_EQ(Levels().GetCurrentLevelID(), Levels().defaultLevels.at(1)->levelID);
}

TEST_F(LevelProgressTest, ARetryNeitherDrawsNorCounts) {
    // With the first pass marked as done the start draws a level, so a second draw on retry would
    // show in the stored list.
    engine::Prefs().SetInt("FirstLoopCompleted", 1);
    Boot();
    const int index = Levels().currentLevelIndex;
    const std::string used = engine::Prefs().GetString("usedLevelIndexs");

    Game().RetryGameplay(false);
    EXPECT_EQ(Levels().currentLevelIndex, index);
    EXPECT_EQ(Levels().GetTotalLevelCount(), 1);
    EXPECT_EQ(engine::Prefs().GetString("usedLevelIndexs"), used);
}

TEST_F(LevelProgressTest, AStartOnTheSameDataGoesOnAtTheSameLevelWithTheSameGold) {
    Boot();
    WinLevel();
    WinLevel();
    const int level = Levels().GetTotalLevelCount();
    const int index = Levels().currentLevelIndex;
    const float gold = Game().GetGoldCount();
    // Without gold the comparison after the restart would hold even if nothing had been saved.
    ASSERT_GT(gold, 0);

    Reboot();
    EXPECT_EQ(Levels().GetTotalLevelCount(), level);
    EXPECT_EQ(Levels().currentLevelIndex, index);
    EXPECT_EQ(Game().GetGoldCount(), gold);
}

TEST_F(LevelProgressTest, AfterTheFirstPassEachStartDrawsALevelNotPlayedSinceTheReset) {
    engine::Prefs().SetInt("OrderedLevelIndex", 1000);
    engine::Prefs().SetInt("FirstLoopCompleted", 1);
    Boot();
    // The first start has already drawn a level, so the loop needs one restart fewer than there
    // are levels. insert() gives false in second for an index drawn before.
    std::set<int> drawn{Levels().currentLevelIndex};
    for (int start = 1; start < LevelCount(); ++start) {
        Reboot();
        EXPECT_TRUE(drawn.insert(Levels().currentLevelIndex).second) << "level " << Levels().currentLevelIndex;
    }
    EXPECT_EQ(StoredUsedList().size(), static_cast<std::size_t>(LevelCount()));

    // The list is full by now, so this start empties it and stores just its own draw.
    Reboot();
    EXPECT_EQ(StoredUsedList(), nlohmann::json::array({Levels().currentLevelIndex}));
}

// Progress as it may be found in the preferences, with the level index the start should arrive at.
struct BadProgress {
    const char* name;
    int orderedIndex;
    int firstLoopCompleted;
    const char* usedList;
    int expectedIndex;  // -1: any, drawn at random
};

void PrintTo(const BadProgress& p, std::ostream* out) { *out << p.name; }

class BadStoredProgressTest : public LevelProgressTest, public testing::WithParamInterface<BadProgress> {};

TEST_P(BadStoredProgressTest, StartsAtAPlayableLevel) {
    const BadProgress& stored = GetParam();
    engine::Prefs().SetInt("OrderedLevelIndex", stored.orderedIndex);
    engine::Prefs().SetInt("FirstLoopCompleted", stored.firstLoopCompleted);
    engine::Prefs().SetString("usedLevelIndexs", stored.usedList);
    Boot();

    ASSERT_GE(Levels().currentLevelIndex, 0);
    ASSERT_LT(Levels().currentLevelIndex, LevelCount());
    if (stored.expectedIndex >= 0) {
        EXPECT_EQ(Levels().currentLevelIndex, stored.expectedIndex);
    } else {
        // A damaged list counts as empty: the draw at start is all it holds
        EXPECT_EQ(StoredUsedList(), nlohmann::json::array({Levels().currentLevelIndex}));
    }
    // The stored values must not lead out of range on the next step either, as adding one to the
    // largest int would.
    PassLevel();
    EXPECT_GE(Levels().currentLevelIndex, 0);
    EXPECT_LT(Levels().currentLevelIndex, LevelCount());
}

// A negative index goes to 0. A flag of 2 does not count as a finished first pass, so index 2 is
// kept. An index past the end leads to a draw even with the flag at 0. The last four rows hold
// lists that are cut short, or are not an array of whole numbers.
INSTANTIATE_TEST_SUITE_P(Table, BadStoredProgressTest,
                         testing::Values(BadProgress{"NegativeIndex", -5, 0, "", 0},
                                         BadProgress{"FirstLoopStoredAsTwo", 2, 2, "", 2},
                                         BadProgress{"IndexPastTheEnd", 1000, 0, "", -1},
                                         BadProgress{"IndexAtTheLargestInt", 2147483647, 0, "", -1},
                                         BadProgress{"ListNotJson", 1000, 1, "[1, 2", -1},
                                         BadProgress{"ListAnObject", 1000, 1, "{\"a\": 1}", -1},
                                         BadProgress{"ListOfTexts", 1000, 1, "[\"1\", \"2\"]", -1},
                                         BadProgress{"ListOfFractions", 1000, 1, "[0.5, 1.5]", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
