/*
 * Builds stages that hold a challenge gate, chooses a character set by calling the gate directly,
 * and checks what its doors then show. The first test covers the value texts for each gate layout.
 * The others cover the dancing figures: which dances a set leads to, how a pair is placed, and
 * what happens to the figures once one is taken and its door entered. Choosing the set is the step
 * that fills the doors, so it comes before the checks.
 */
#include <map>
#include <set>

#include "engine/render/WorldText.h"
#include "game/doors/ChallengeDoorManager.h"
#include "game/scenes/SceneFixture.h"

namespace test {
namespace {

using Slot = game::DoorBase::DoorValueType;

struct Gate {
    const char* stage;
    // List just the slots that the gate has: C2 has no middle door, so it names high and low.
    std::vector<std::pair<Slot, std::string>> values;  // the text on each door once a set is chosen
};

class ChallengeGateTest : public SceneFixture, public ::testing::WithParamInterface<Gate> {};

// Picks the door options in use from the gate's type. Whatever is neither one nor two options is
// taken as three, so a further type would need its own case here.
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
    // A marker that no real value matches. It proves that the texts are written when a set is
    // chosen, and on the mixed gate C1 that they are left alone.
    for (const auto& [slot, value] : expected.values) doors.GetValueDoorText(slot)->text = "?";

    // Both sets are chosen in turn on the same gate, as the values must not depend on the set.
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

class ChallengeFiguresTest : public SceneFixture {
protected:
    using Dance = game::ChallengeDoor::ChallengeType;

    static game::ChallengeDoor& DoorIn(game::ChallengeDoorManager& gate, Slot slot) {
        // A cast to a reference throws if the door is of another kind, so a wrong stage fails here
        // and not later on a null pointer.
        return dynamic_cast<game::ChallengeDoor&>(*Shown(gate).GetDoor(slot));
    }
    // Equal dances merge in the set, so a size of 3 means that no two doors share one. It asks for
    // all three slots and therefore needs a gate with three doors.
    static std::set<Dance> Dances(game::ChallengeDoorManager& gate) {
        std::set<Dance> dances;
        for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) dances.insert(DoorIn(gate, slot).challengeType);
        return dances;
    }
};

TEST_F(ChallengeFiguresTest, ABadGateDancesWhatTheSetDoesNotAndEachDoorAnotherDance) {
    BuildLevel("C3B");
    auto& gate = Find<game::ChallengeDoorManager>();
    // Replaces the gate's own list, so that the dances to be avoided are known for each set.
    gate.characterAnimPairList = {{game::CharacterType::Basic, {Dance::Gangnam, Dance::Robot}},
                                  {game::CharacterType::Gamer, {Dance::Argue, Dance::Duet}}};
    for (const auto& [set, own] : {std::pair(game::CharacterType::Basic, std::set{Dance::Gangnam, Dance::Robot}),
                                   std::pair(game::CharacterType::Gamer, std::set{Dance::Argue, Dance::Duet})}) {
        SCOPED_TRACE(engine::EnumName(set));
        // Choosing again eight times gives a dance that is wrong just now and then more chances to
        // show up.
        for (int build = 0; build < 8; ++build) {
            gate.OnCharacterSelected(set);
            const std::set<Dance> dances = Dances(gate);
            EXPECT_EQ(dances.size(), 3u);
            for (const Dance dance : dances) EXPECT_FALSE(own.contains(dance)) << engine::EnumName(dance);
        }
    }
}

TEST_F(ChallengeFiguresTest, AnArgueFacesItsFriendAndTheFiguresStayWhenTheDoorsGo) {
    BuildLevel("C3");
    auto& gate = Find<game::ChallengeDoorManager>();
    // A good gate draws from the set's own dances. With three dances for three doors each one has
    // to be used, so an Argue is certain to be found below.
    gate.characterAnimPairList = {{game::CharacterType::Basic, {Dance::Argue, Dance::Duet, Dance::Stay}}};
    gate.OnCharacterSelected(game::CharacterType::Basic);
    ASSERT_EQ(Dances(gate), (std::set{Dance::Argue, Dance::Duet, Dance::Stay}));

    for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
        const game::ChallengeDoor& door = DoorIn(gate, slot);
        if (door.challengeType != Dance::Argue) continue;
        EXPECT_FLOAT_EQ(door.playerSpot->LocalPosition().z, door.friendSpot->LocalPosition().z);
        const engine::Vec3 toFriend = engine::Normalized(door.friendSpot->Position() - door.playerSpot->Position());
        // A dot product of unit vectors above 0.999 allows less than 3 degrees of error. The
        // friend is checked against the opposite direction, so the two face each other.
        EXPECT_GT(glm::dot(door.playerSpot->Forward(), toFriend), 0.999f);
        EXPECT_GT(glm::dot(door.friendSpot->Forward(), -toFriend), 0.999f);
    }

    std::map<Slot, engine::Ref<game::Follower>> figures;
    for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
        // Fetched while the figures still belong to the gate; the references are used after the
        // chosen one has left it.
        figures[slot] = Shown(gate).GetDoorFollower(slot);
        ASSERT_TRUE(figures[slot]);
    }
    // The figure passed in is the one taken: it stays active, while those of the other two doors
    // are switched off.
    figures[Slot::low]->OnPlayerGetMe(*figures[Slot::low]);
    EXPECT_TRUE(figures[Slot::low]->node().IsActive());
    EXPECT_FALSE(figures[Slot::high]->node().IsActive());
    EXPECT_FALSE(figures[Slot::middle]->node().IsActive());

    DoorIn(gate, Slot::low).OnEntered();
    EXPECT_TRUE(gate.spotLight->IsActive());
    EXPECT_FALSE(gate.threeOptionDoors.doorsParent->IsActive());
    EXPECT_TRUE(figures[Slot::low]->node().IsActiveInHierarchy());
    // The doors' parent is now inactive, and a child of it would be hidden too. The figure stays
    // visible because it has moved out of the gate's tree.
    EXPECT_FALSE(figures[Slot::low]->node().IsInside(gate.node()));
}

}  // namespace
}  // namespace test
