#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

namespace game {

/// One row of the leaderboard.
class LeaderboardItem : public engine::Component {
public:
    static constexpr char rankSign[] = "#";

    engine::Ref<engine::Text> rankText, nameText, scoreText;
    engine::Ref<engine::Node> playerLook;  // shown on the player's row
    engine::Color defaultColor, playerColor;
    int rank = 0;
    std::string name;
    int score = 0;  // followers

    static void Describe(engine::Fields<LeaderboardItem>& f);

    void UpdateItem(bool isPlayer);
    /// A row above the first place is not shown.
    void UpdateRank();
};

}  // namespace game
