#include "engine/render/WorldText.h"
#include "game/doors/ChallengeDoorManager.h"
#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

using Slot = game::DoorBase::DoorValueType;

struct Gate {
    const char* stage;
    std::vector<std::pair<Slot, std::string>> values;  // the text on each door once a set is chosen
};

class ChallengeGateTest : public SceneFixture, public ::testing::WithParamInterface<Gate> {};

game::DoorOptions& Shown(game::ChallengeDoorManager& gate) {
    using Type = game::DoorManagerBase::ManagerType;
    if (gate.managerType == Type::oneOptionDoors) return gate.oneOptionDoors;
    return gate.managerType == Type::twoOptionDoors ? gate.twoOptionDoors : gate.threeOptionDoors;
}

TEST_P(ChallengeGateTest, EachDoorShowsItsValueOnceASetIsChosen) {
    const Gate& expected = GetParam();
    BuildLevel(expected.stage);
    auto& gate = Find<game::ChallengeDoorManager>();
    game::DoorOptions& doors = Shown(gate);
    for (const auto& [slot, value] : expected.values) doors.GetValueDoorText(slot)->text = "?";

    for (const auto set : {game::CharacterType::Basic, game::CharacterType::Gamer}) {
        gate.OnCharacterSelected(set);
        for (const auto& [slot, value] : expected.values) {
            EXPECT_EQ(doors.GetValueDoorText(slot)->text, value) << engine::EnumName(slot);
        }
    }
}

// A mixed gate keeps whatever its template wrote.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ChallengeGateTest,
    ::testing::Values(Gate{"C1", {{Slot::high, "?"}, {Slot::low, "?"}}},
                      Gate{"C2", {{Slot::high, "+20K"}, {Slot::low, "+8K"}}},
                      Gate{"C2B", {{Slot::high, "-15K"}, {Slot::low, "-3K"}}},
                      Gate{"C3", {{Slot::high, "+25K"}, {Slot::middle, "+12K"}, {Slot::low, "+5K"}}},
                      Gate{"C3B", {{Slot::high, "-20K"}, {Slot::middle, "-10K"}, {Slot::low, "-2K"}}}));

}  // namespace
}  // namespace test
