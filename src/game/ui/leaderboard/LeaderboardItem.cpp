/*
 * Copies a row's rank, name and score into its texts and gives it the look of the player's row or
 * a rival's. UpdateItem goes through UpdateRank, which can also be called alone when only the
 * place has changed.
 */
#include "game/ui/leaderboard/LeaderboardItem.h"

#include "engine/ui/Text.h"

namespace game {

void LeaderboardItem::Describe(engine::Fields<LeaderboardItem>& f) {
    f("rankText", &LeaderboardItem::rankText)("nameText", &LeaderboardItem::nameText);
    f("scoreText", &LeaderboardItem::scoreText)("playerLook", &LeaderboardItem::playerLook);
    f("defaultColor", &LeaderboardItem::defaultColor)("playerColor", &LeaderboardItem::playerColor);
}

void LeaderboardItem::UpdateItem(bool isPlayer) {
    UpdateRank();
    nameText->text = name;
    nameText->color = isPlayer ? playerColor : defaultColor;
    scoreText->text = std::to_string(score);
    playerLook->SetActive(isPlayer);
}

void LeaderboardItem::UpdateRank() {
    rankText->text = rankSign + std::to_string(rank);
    node().SetActive(rank >= 1);
}

}  // namespace game
