#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/level/EnviorenmentController.h"

namespace game {
namespace {

class RoadsidePropsTest : public test::GameFixture {
protected:
    EnviorenmentController& Environment() const { return *Gameplay().enviorenmentController; }

    /// Fails for a holder in use that shows other than one prop.
    void ExpectOneProp(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_FALSE(Environment().activePropList.empty());
        for (const EnviorenmentController::PropItem& item : Environment().activePropList) {
            int shown = 0;
            for (const engine::Node* prop : item.propItem->Children()) shown += prop->IsActive() ? 1 : 0;
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(item.propItem->IsActiveInHierarchy());
        }
        for (const EnviorenmentController::PropItem& item : Environment().propPool) {
            EXPECT_FALSE(item.propItem->IsActive());
        }
    }
};

TEST_F(RoadsidePropsTest, AReusedHolderShowsOnePropOnly) {
    BuildLevel("LINES,N1,LINES,N1,LINES,N1,LINES");
    ExpectOneProp("at the start");
    Environment().ChangePropTypes(CharacterType::Gamer);
    ExpectOneProp("after a choice");
    Environment().ChangePropTypes(CharacterType::Dancer);
    ExpectOneProp("after a second choice");

    BuildLevel("LINES,N1,LINES");  // fewer holders: some go back to the pool
    ExpectOneProp("on a shorter level");
    BuildLevel("LINES,N1,LINES,N1,LINES,N1,LINES,N1,LINES");  // and come back with their default prop
    ExpectOneProp("on a longer level");
    for (const auto& item : Environment().activePropList) EXPECT_TRUE(item.defaultProp->IsActive());
}

}  // namespace
}  // namespace game
