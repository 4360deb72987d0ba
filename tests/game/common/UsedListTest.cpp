/*
 * Draws from UsedList and checks which entries may come next and what is stored. A list keeps its
 * used entries as a JSON array in the preferences under its own name, so the tests set up a state
 * by writing that text before the list is made and read it back after a draw. Draw returns an
 * index into the entries, while the text holds the entries themselves; DrawIndex stores the
 * indices.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Modules.h"
#include "engine/platform/Preferences.h"
#include "game/common/UsedList.h"
#include "support/TestApp.h"

namespace game {
namespace {

class UsedListTest : public testing::Test {
protected:
    test::TestApp app{app::RegisterModules};

    static std::vector<int> Entries(int count) {
        std::vector<int> entries(count);
        // Entries(3) is 0, 10, 20, so beyond the first an entry can't be mistaken for its index.
        for (int k = 0; k < count; ++k) entries[k] = 10 * k;
        return entries;
    }
};

TEST_F(UsedListTest, DrawsEveryEntryOnceBeforeStartingAgain) {
    const std::vector<int> entries = Entries(3);
    UsedList<int> used("used");
    for (int round = 0; round < 20; ++round) {
        std::set<int> drawn;
        // The order within a round is free. Nothing resets the list between rounds: the fourth
        // draw has to start it again by itself.
        for (int k = 0; k < 3; ++k) drawn.insert(used.Draw(entries));
        EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "round " << round;
    }
}

TEST_F(UsedListTest, KeepsWhatWasDrawnAcrossStarts) {
    const std::vector<int> entries = Entries(4);
    std::set<int> drawn;
    for (int start = 0; start < 4; ++start) {
        // A new list on each pass has just the stored text to go by, so four different results
        // show that each draw was saved.
        UsedList<int> used("used");
        drawn.insert(used.Draw(entries));
        app.Restart();
    }
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(engine::Prefs().GetString("used").front(), '[');
}

TEST_F(UsedListTest, NeverDrawsTheExcludedEntryWhileAnotherIsLeft) {
    const std::vector<std::string> entries{"a", "b", "c"};
    UsedList<std::string> used("used");
    // Thirty draws from three entries make the list start again many times, and the exclusion has
    // to hold then too.
    for (int k = 0; k < 30; ++k) EXPECT_NE(entries.at(used.Draw(entries, {.excluded = "b"})), "b");
    const std::vector<std::string> onlyExcluded{"b"};
    EXPECT_EQ(used.Draw(onlyExcluded, {.excluded = "b"}), 0);  // rather than nothing
}

TEST_F(UsedListTest, KeptEntriesStayUsedWhenTheListStartsAgain) {
    const std::vector<int> entries = Entries(3);
    UsedList<int> used("used");
    // Kept entries are named by value: 20 is the entry at index 2. These three draws use up the
    // list before the rounds begin.
    for (int k = 0; k < 3; ++k) used.Draw(entries, {.kept = {20}});
    for (int round = 0; round < 10; ++round) {
        // The list starts again with 20 used, so 0 and 10 come first
        std::set<int> drawn;
        for (int k = 0; k < 2; ++k) drawn.insert(used.Draw(entries, {.kept = {20}}));
        EXPECT_EQ(drawn, (std::set<int>{0, 1})) << "round " << round;
    }
}

TEST_F(UsedListTest, AStoredTextThatIsNotAListOfEntriesCountsAsEmpty) {
    // Covers broken JSON, JSON that isn't an array, and arrays with an element that isn't a whole
    // number; 0.5 and "0" are not converted.
    for (const char* stored : {"", "[", "{}", "3", "null", "[0, \"a\"]", "[0.5]", "[\"0\"]"}) {
        SCOPED_TRACE(stored);
        engine::Prefs().SetString("used", stored);
        UsedList<int> used("used");
        const int first = used.Draw(Entries(2));
        // If the first draw gives index 1, the text must be [10], with nothing left of the old
        // one.
        EXPECT_EQ(engine::Prefs().GetString("used"), "[" + std::to_string(10 * first) + "]");
    }
}

TEST_F(UsedListTest, AStoredListFillsUpThenStartsAgainAndAnIndexBeyondTheEntriesBlocksNothing) {
    engine::Prefs().SetString("used", "[0,1]");
    {
        UsedList<int> used("used");
        // With 0 and 1 used, 2 is the one index left, so the result is certain.
        EXPECT_EQ(DrawIndex(used, 3), 2);
        EXPECT_EQ(engine::Prefs().GetString("used"), "[0,1,2]");
        const int fresh = DrawIndex(used, 3);  // the list is full: it starts again
        EXPECT_EQ(engine::Prefs().GetString("used"), "[" + std::to_string(fresh) + "]");
    }
    // Indices that a longer list left behind match no entry: the list starts again only on a repeat
    engine::Prefs().SetString("used", "[5,6,7]");
    UsedList<int> used("used");
    const int drawn = DrawIndex(used, 3);
    // The list already holds three numbers for three entries, yet it isn't full: drawing 1 gives
    // [5,6,7,1].
    EXPECT_EQ(engine::Prefs().GetString("used"), "[5,6,7," + std::to_string(drawn) + "]");
}

TEST_F(UsedListTest, AnExcludedEntryThatIsLeftAloneStartsTheListAgain) {
    // Three sets, two of them offered before: the left door gets the third, and the right door one of the others
    const std::vector<std::string> sets{"a", "b", "c"};
    engine::Prefs().SetString("used", R"(["a","b"])");
    UsedList<std::string> used("used");
    EXPECT_EQ(sets.at(used.Draw(sets)), "c");
    // Drawing "c" used up the list, and "c" is also excluded. The list therefore starts again, and
    // its text holds the new entry alone.
    const std::string right = sets.at(used.Draw(sets, {.excluded = "c"}));
    EXPECT_NE(right, "c");
    EXPECT_EQ(engine::Prefs().GetString("used"), "[\"" + right + "\"]");
}

}  // namespace
}  // namespace game
