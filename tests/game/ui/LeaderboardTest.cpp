/*
 * Opens the leaderboard of the success screen with ordinary and with unusable stored ranks and
 * nicknames, and checks its rows before and after the player's climb. Each case is written to the
 * preferences before the boot, the decline button sets off the climb, and UpdateCompleted marks
 * its end. The test then checks the rank and follower count that were written back for the next
 * run.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/leaderboard/LeaderboardItem.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"

namespace game {
namespace {

// A stored rank of 0 or -7 is expected to show as 2000, while a positive one shows as it was
// stored.
struct BoardCase {
    int storedRank;
    std::string nickname;
    int shownRank;  // of the player, when the board opens
    bool climbs = true;
};

// GoogleTest finds this function through the type's namespace and uses it to describe a failing
// case by its rank and name.
void PrintTo(const BoardCase& c, std::ostream* out) { *out << "rank " << c.storedRank << " '" << c.nickname << "'"; }

class LeaderboardTest : public test::ScreensFixture, public testing::WithParamInterface<BoardCase> {
protected:
    Leaderboard& Board() const { return *Ui().finishSuccessPanel->leaderBoard; }

    /// The rows that can be seen, top first.
    std::vector<const LeaderboardItem*> ShownRows() const {
        std::vector<const LeaderboardItem*> rows;
        for (const auto& row : Board().rankList) {
            if (row->node().IsActive()) rows.push_back(row.Get());
        }
        // Sorts by local height, greatest first, so the result does not depend on the order of
        // rankList.
        std::ranges::sort(rows, std::greater{},
                          [](const LeaderboardItem* row) { return row->node().LocalPosition().y; });
        return rows;
    }

    void ExpectValidRows() const {
        const std::vector<const LeaderboardItem*> rows = ShownRows();
        // An empty board would pass the loop below unchecked. A failed assertion here leaves only
        // this helper, and the calling test goes on.
        ASSERT_GE(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GE(rows[i]->rank, 1);
            EXPECT_EQ(rows[i]->rankText->text, "#" + std::to_string(rows[i]->rank));
            EXPECT_FALSE(engine::Trim(rows[i]->nameText->text).empty());
            EXPECT_GE(rows[i]->score, 0);
            if (i > 0) {
                EXPECT_EQ(rows[i]->rank, rows[i - 1]->rank + 1) << "ranks run down the board";
            }
        }
    }

    // The player's row is the visible one whose playerLook is active; null means that no visible
    // row is the player's.
    const LeaderboardItem* PlayerRow() const {
        for (const LeaderboardItem* row : ShownRows()) {
            if (row->playerLook->IsActive()) return row;
        }
        return nullptr;
    }

    void OpenBoard(int liveCount) {
        // The live count is set before the board opens, because the follower total checked at the
        // end grows by it.
        Ui().gameplayPanel->SetLive(static_cast<float>(liveCount));
        FinishSuccessPanel& success = *Ui().finishSuccessPanel;
        Ui().ShowPanel(success);
        success.ShowLeaderBoard();
        app.Frames(2);
    }
};

TEST_P(LeaderboardTest, ShowsNoRankBelowOneNorAnEmptyNameBeforeOrAfterTheClimb) {
    const BoardCase& c = GetParam();
    engine::Prefs().SetInt("Rank", c.storedRank);
    engine::Prefs().SetInt("FollowerCount", 60);
    engine::Prefs().SetString("nickname", c.nickname);
    Boot();
    // With both rise limits at 0 the player stays in place, so the rank stored afterwards must
    // equal the one shown at the start.
    if (!c.climbs) Board().minRiseCount = Board().maxRiseCount = 0;
    OpenBoard(20);
    ExpectValidRows();
    const LeaderboardItem* player = PlayerRow();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->rank, c.shownRank);
    // A nickname of spaces alone counts as empty, so it gets the same fallback name.
    if (engine::Trim(c.nickname).empty()) {
        EXPECT_EQ(player->nameText->text, "Player625");
    }

    bool completed = false;
    // Subscribed before the press, so the end of the climb cannot be missed.
    Board().UpdateCompleted.Subscribe(&Board(), [&] { completed = true; });
    ASSERT_TRUE(AwaitTappable(Board().noThanksButton.Get()));
    Press(Board().noThanksButton.Get());
    ASSERT_TRUE(app.AdvanceUntil([&] { return completed; }, 20));
    ExpectValidRows();

    const int stored = engine::Prefs().GetInt("Rank");
    EXPECT_GE(stored, 1);
    if (!c.climbs) {
        EXPECT_EQ(stored, c.shownRank);
    }
    // Reaching the top is not stored as rank 1 but as a rank from 50 to 99; elsewhere the rank on
    // the player's row is stored.
    if (PlayerRow()->rank == 1) {
        EXPECT_THAT(stored, testing::AllOf(testing::Ge(50), testing::Le(99)));
    } else {
        EXPECT_EQ(stored, PlayerRow()->rank);
    }
    // With a multiplier of 3, the 60 followers would become 60 + 20 * 3 = 120.
    EXPECT_EQ(engine::Prefs().GetInt("FollowerCount"), 60 + 20 * Ui().gameplayPanel->levelInitialMultiplierForUILive);
}

// Ranks 5 down to 1 open the board close to its top, where rows above the player could run below
// rank one.
INSTANTIATE_TEST_SUITE_P(StoredRanks, LeaderboardTest,
                         testing::Values(BoardCase{2000, "Ada", 2000}, BoardCase{0, "", 2000},
                                         BoardCase{-7, "   ", 2000}, BoardCase{5, "Ada", 5}, BoardCase{3, "Ada", 3},
                                         BoardCase{2, "Ada", 2}, BoardCase{1, "Ada", 1},
                                         BoardCase{40, "Ada", 40, false}));

}  // namespace
}  // namespace game
