#include <map>
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "game/doors/DoorBase.h"
#include "game/player/FollowerProp.h"
#include "game/player/PropController.h"
#include "game/scenes/SceneFixture.h"

namespace game {
namespace {

constexpr int kTopLevel = 4;  // the character level whose props are the drones

/// The rewarded continue at the checkpoint, and the retry, as a player who lost the run meets them.
class CheckPointRestartTest : public test::SceneFixture {
protected:
    PropController& Props() const { return *Player().propController; }

    /// What each moving prop draws when it is out: the drawing parts below its mesh, with what they draw.
    std::map<std::string, std::string> Looks() const {
        std::map<std::string, std::string> looks;
        for (const auto& prop : Player().node().GetAllInChildren<FollowerProp>(engine::Search::All)) {
            std::string& look = looks[prop->node().name];
            if (!prop->meshObject) continue;
            prop->meshObject->Visit(engine::Search::Active, [&](engine::Node& part) {
                for (const auto& component : part.Components()) {
                    const void* drawn = nullptr;
                    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
                        drawn = sprite->sprite.get();
                    } else if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
                        drawn = mesh->model.get();
                    }
                    if (drawn) look += fmt::format("{}:{} ", part.name, drawn);
                }
                return true;
            });
        }
        return looks;
    }

    /// Earns the top level's props, and says of each whether it can be seen.
    std::map<std::string, bool> TopPropsShown() {
        Props().OnProgressPercentChanged(kTopLevel, 1);
        app.Frames(2);
        std::map<std::string, bool> shown;
        for (const PropController::Prop& prop : Props().propListsForProgresses.at(kTopLevel).props) {
            const engine::Ref<engine::Node> mesh = prop.propRef->Get<FollowerProp>()->meshObject;
            shown[prop.propRef->name] = mesh && mesh->IsActiveInHierarchy();
        }
        return shown;
    }

    /// Runs past the checkpoint, and loses there.
    void LoseAfterTheCheckPoint(const std::string& stageIDs) {
        StartScene(stageIDs);
        ASSERT_TRUE(RunTo(105));
        ASSERT_TRUE(Player().IsCheckpointActive());
        Player().PlayerFailed();
        ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));
    }
};

TEST_F(CheckPointRestartTest, EveryPropLooksAfterARestartAsItDidBefore) {
    LoseAfterTheCheckPoint("LINES,LINES,LINES");
    const auto before = Looks();
    // The drones have no mesh of their own: what they draw is the skin of the character chosen at the first gate.
    ASSERT_THAT(before.at("RightDrone"), ::testing::HasSubstr("Charm"));

    Game().RestartOnCheckPoint();
    app.Frames(2);
    ASSERT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(Looks(), before);
    EXPECT_THAT(TopPropsShown(), ::testing::Each(::testing::Pair(::testing::_, true)));
}

TEST_F(CheckPointRestartTest, EveryPropLooksAfterARetryAsItDidBefore) {
    LoseAfterTheCheckPoint("LINES,LINES,LINES");
    const auto before = Looks();
    ASSERT_THAT(before.at("RightDrone"), ::testing::HasSubstr("Charm"));

    BuildLevel("LINES,LINES,LINES");
    app.Frames(2);
    EXPECT_EQ(Looks(), before);
    Game().StartGameplay();
    EXPECT_THAT(TopPropsShown(), ::testing::Each(::testing::Pair(::testing::_, true)));
}

struct MetAgain {
    const char* stage;
    std::vector<bool> taps;  // of the first meeting: hit or miss, one for each tap that the game asks for
};

void PrintTo(const MetAgain& again, std::ostream* out) {
    *out << again.stage << " " << ::testing::PrintToString(again.taps);
}

class DoorMetAgainTest : public CheckPointRestartTest, public ::testing::WithParamInterface<MetAgain> {};

// A restart at the checkpoint brings the player back to a door that it has played: it is passed, and pays nothing.
TEST_P(DoorMetAgainTest, IsPassedWithoutPayAndHoldsNoPropBack) {
    const MetAgain& again = GetParam();
    StartScene(std::string("LINES,LINES,LINES,") + again.stage + ",LINES");
    std::optional<float> doorZ;
    Player().OnEnterDoor.Subscribe(&Player(), [&](DoorBase& door) {
        if (!doorZ) doorZ = door.node().Position().z;
    });
    ASSERT_TRUE(app.AdvanceUntil([&] { return doorZ.has_value(); }, 60));
    ASSERT_TRUE(Player().IsCheckpointActive());
    for (const bool hit : again.taps) {
        PlayBar(hit);
        if (HasFailure()) return;
    }
    // A lost game may end the run by the live count's own rule.
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return Player().HasLevelEnded() || Player().node().Position().z > *doorZ + 8; }));
    Player().PlayerFailed();
    ASSERT_TRUE(AwaitState(GameState::FinishFail, 10));

    Game().RestartOnCheckPoint();
    ASSERT_EQ(State(), GameState::Gameplay);
    ASSERT_LT(Player().node().Position().z, *doorZ - 2);
    ASSERT_TRUE(RunTo(*doorZ - 2));
    const float live = Visuals()._currentLiveCount;
    bool barShown = false;
    ASSERT_TRUE(app.AdvanceUntil([&] {
        barShown = barShown || ActiveBar() != nullptr;
        return Player().node().Position().z > *doorZ + 8;
    })) << "the run goes on";
    Controller().StopControl();
    app.Advance(1);  // a door's value lands half a second after its scene
    EXPECT_FALSE(barShown);
    EXPECT_EQ(Visuals()._currentLiveCount, live);
    EXPECT_THAT(TopPropsShown(), ::testing::Each(::testing::Pair(::testing::_, true)));
}

// The shipped climb is up, up, down, down.
INSTANTIATE_TEST_SUITE_P(Scenes, DoorMetAgainTest,
                         ::testing::Values(MetAgain{"MILK", {false}}, MetAgain{"MILK", {true, true, true, true}},
                                           MetAgain{"SLAP", {false}}, MetAgain{"SLAP", {true}}, MetAgain{"E2", {}},
                                           MetAgain{"C2", {}}));

}  // namespace
}  // namespace game
