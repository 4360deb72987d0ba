/*
 * Checks the props beside the road and the water under the level, both laid out by
 * EnviorenmentController. Prop holders move between activePropList and propPool as levels are
 * built, and each holder carries several props of which one may show. The border tests hand
 * UpdateLevelBorder grounds of known size, so that the expected places can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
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
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(Environment().activePropList.empty());
        for (const EnviorenmentController::PropItem& item : Environment().activePropList) {
            int shown = 0;
            for (const engine::Node* prop : item.propItem->Children()) shown += prop->IsActive() ? 1 : 0;
            EXPECT_EQ(shown, 1);
            // A holder in use must be visible through all its parents, while one in the pool must
            // be switched off itself.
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
    // Each choice swaps the props in the holders in use; the one shown before has to be hidden, or
    // two would show.
    Environment().ChangePropTypes(CharacterType::Gamer);
    ExpectOneProp("after a choice");
    Environment().ChangePropTypes(CharacterType::Dancer);
    ExpectOneProp("after a second choice");

    BuildLevel("LINES,N1,LINES");  // fewer holders: some go back to the pool
    ExpectOneProp("on a shorter level");
    BuildLevel("LINES,N1,LINES,N1,LINES,N1,LINES,N1,LINES");  // and come back with their default prop
    ExpectOneProp("on a longer level");
    // A holder that went to the pool with a chosen prop must not bring that choice back into a new
    // level.
    for (const auto& item : Environment().activePropList) EXPECT_TRUE(item.defaultProp->IsActive());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct GroundCase {
    float finishHeading;  // degrees about up from world forward
    engine::Vec3 center;  // less the ground's own height
};

void PrintTo(const GroundCase& c, std::ostream* out) { *out << "the finish at " << c.finishHeading << " degrees"; }

class GroundBorderTest : public test::GameFixture, public testing::WithParamInterface<GroundCase> {};

// Grounds from x -10 to 10 and z 0 to 400: the water is laid 127 back from the finish, along the axis it faces.
TEST_P(GroundBorderTest, LaysTheWaterUnderTheLevelAndBackFromTheFinish) {
    Boot();
    EnviorenmentController& environment = *Gameplay().enviorenmentController;
    // The water keeps the height it had after the start; only x and z follow the level.
    const float height = environment.ground->Position().y;
    // A box 20 wide and 400 long centred on z 200, which gives the bounds named above.
    engine::Node& road = app.Spawn(R"({ "position": [0, 0, 200],
        "components": { "MeshRenderer": { "model": { "parts": [{ "shape": "box", "size": [20, 0.1, 400] }] } } } })");
    environment.finishManager->SetRotation(engine::AngleAxis(GetParam().finishHeading, engine::kUp));

    environment.UpdateLevelBorder({road.Get<engine::MeshRenderer>()});
    const engine::Vec3 center = environment.ground->Position();
    EXPECT_NEAR(center.x, GetParam().center.x, 0.01f);
    EXPECT_NEAR(center.y, height, 0.01f);
    EXPECT_NEAR(center.z, GetParam().center.z, 0.01f);
    EXPECT_NEAR(environment.ground->LocalScale().x, 32, 0.01f);
    EXPECT_NEAR(environment.ground->LocalScale().z, 70, 0.01f);
}

// The grounds are centred on x 0, z 200. A finish facing 0 degrees puts the water at 200 - 127 =
// 73, one facing 180 at 200 + 127 = 327, and one facing 90 moves it to x -127. At 45 degrees
// neither axis wins and the water stays at the centre.
INSTANTIATE_TEST_SUITE_P(Table, GroundBorderTest,
                         testing::Values(GroundCase{0, {0, 0, 73}}, GroundCase{180, {0, 0, 327}},
                                         GroundCase{90, {-127, 0, 200}}, GroundCase{-90, {127, 0, 200}},
                                         GroundCase{45, {0, 0, 200}}));

TEST_F(RoadsidePropsTest, EveryFifthGroundGetsAPropOnAlternateSides) {
    Boot();
    std::vector<engine::Ref<engine::MeshRenderer>> grounds;
    for (int k = 0; k < 12; ++k) {
        // The doubled braces are fmt's escape for single ones in the JSON; the lone pair takes the
        // z position.
        grounds.emplace_back(app.Spawn(fmt::format(R"({{ "position": [0, 0, {}],
            "components": {{ "MeshRenderer": {{ "model": {{ "parts": [{{ "shape": "box", "size": [5, 0.1, 10] }}] }} }} }} }})",
                                                   10 * k))
                                 .Get<engine::MeshRenderer>());
    }
    Environment().UpdateLevelBorder(grounds);
    // Of twelve grounds, numbers 0, 5 and 10 get a prop, at z 0, 50 and 100, with the first and
    // third on the positive x side.
    ASSERT_EQ(Environment().activePropList.size(), 3u);
    const float distance = Environment().propDistance;
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 place = Environment().activePropList[k].propItem->Position();
        EXPECT_NEAR(place.x, k % 2 == 0 ? distance : -distance, 0.01f) << k;
        EXPECT_NEAR(place.z, 50.f * static_cast<float>(k), 0.01f) << k;
    }
}

}  // namespace
}  // namespace game
