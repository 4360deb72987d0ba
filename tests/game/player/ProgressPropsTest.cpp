/*
 * Feeds level and progress pairs straight to the prop controller and reads back which props are
 * out. Progress is a share of the band from 0 to 1, and a prop may also be tied to certain
 * characters. The tests share one built level, so the order of the calls matters: props earned
 * earlier can still be out.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/player/PropController.h"

namespace game {
namespace {

class ProgressPropsTest : public test::GameFixture {
protected:
    void SetUp() override {
        BuildLevel("LINES");
        // Fixed here because the props that come out depend on the character: Basic gets the
        // Satchel but not the Purse.
        props().CurrentCharacter = CharacterType::Basic;
    }

    PropController& props() const { return *Player().propController; }
    /// Whether the prop of this level that stands at this node is out.
    bool IsOut(int level, const std::string& path) const {
        for (const PropController::Prop& prop : props().propListsForProgresses.at(level).props) {
            // A match on the end of the path is enough, so callers need not know where the prop
            // hangs in the tree.
            if (prop.propRef->Path().ends_with(path)) return prop.isActive;
        }
        ADD_FAILURE() << "no prop at " << path;
        return false;
    }
};

TEST_F(ProgressPropsTest, APropComesWithItsShareOfTheBandAndOnlyForItsCharacters) {
    props().OnProgressPercentChanged(1, 0.39f);
    EXPECT_FALSE(IsOut(1, "Satchel"));
    // The share is inclusive: the Satchel is away at 0.39 and out at exactly 0.4.
    props().OnProgressPercentChanged(1, 0.4f);
    EXPECT_TRUE(IsOut(1, "Satchel"));
    EXPECT_TRUE(props().propListsForProgresses.at(1).props.front().propRef->Path().ends_with("Purse"));
    EXPECT_FALSE(IsOut(1, "Purse"));  // a bag of other characters
    props().OnProgressPercentChanged(1, 0.2f);
    EXPECT_FALSE(IsOut(1, "Satchel"));
}

TEST_F(ProgressPropsTest, ALastingPropStaysWhenTheLevelGoesUpAndGoesWhenItComesDown) {
    props().OnProgressPercentChanged(1, 0.5f);
    props().OnProgressPercentChanged(2, 0.4f);
    EXPECT_TRUE(IsOut(1, "Satchel"));
    EXPECT_TRUE(IsOut(2, "Dog"));

    props().OnProgressPercentChanged(1, 0.5f);
    EXPECT_FALSE(IsOut(2, "Dog"));
    EXPECT_TRUE(IsOut(1, "Satchel"));  // still earned in the band it is back in
}

TEST_F(ProgressPropsTest, ALevelStartPutsEveryPropAway) {
    props().OnProgressPercentChanged(1, 0.5f);
    props().OnProgressPercentChanged(2, 0.4f);
    BuildLevel("LINES");
    for (const auto& [level, list] : props().propListsForProgresses) {
        for (const PropController::Prop& prop : list.props) EXPECT_FALSE(prop.isActive) << prop.propRef->Path();
    }
}

}  // namespace
}  // namespace game
