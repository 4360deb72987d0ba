/*
 * Checks which effects a gate's doors show, how the draws are remembered, and what entering a door
 * hides and lights. BuildGate builds a stage and returns the gate of its active level, and the
 * tests then call the gate or a door directly, without a run. Good and bad effects have used lists
 * of their own in the preferences, which Stored reads back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Source.h"
#include "engine/platform/Preferences.h"
#include "engine/render/WorldText.h"
#include "game/GameFixture.h"
#include "game/doors/EffectDoor.h"
#include "game/doors/EffectDoorManager.h"
#include "game/level/Level.h"

namespace game {
namespace {

using Slot = DoorBase::DoorValueType;

class EffectGateTest : public test::GameFixture {
protected:
    EffectDoorManager& BuildGate(const std::string& stageID) {
        BuildLevel(stageID);
        return *engine::Ref(Levels().activeLevel->node().GetInChildren<EffectDoorManager>());
    }

    static EffectItemBase::EffectType EffectOf(const EffectDoorManager& gate, Slot slot) {
        // Casting to a reference throws if the slot holds another kind of door, so a wrong gate
        // fails the test.
        return dynamic_cast<const EffectDoor&>(*gate.twoOptionDoors.GetDoor(slot)).effectType;
    }

    static std::set<int> Stored(const char* key) {
        // A set forgets the order of the draws, so a stored [1,0] equals [0,1].
        return engine::ParseJson(engine::Prefs().GetString(key)).value().get<std::set<int>>();
    }
};

TEST_F(EffectGateTest, AGoodPairShowsBothEffectsOfATwoEntryListAndStartsTheListAgainOnTheNextDraw) {
    EffectDoorManager& gate = BuildGate("E2");
    ASSERT_TRUE(gate.isGoodDoor);
    ASSERT_GE(gate.goodEffectTypes.size(), 2u);
    gate.goodEffectTypes.resize(2);
    engine::Prefs().SetString("goodUsedJson", "[]");
    // The mark in the bad list would change if a good gate drew from it or cleared it.
    engine::Prefs().SetString("badUsedJson", "[4]");

    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        gate.InitDoorManager();
        // If both doors had the same effect, this set would hold one element and fail the
        // comparison.
        const std::set<EffectItemBase::EffectType> shown{EffectOf(gate, Slot::high), EffectOf(gate, Slot::low)};
        EXPECT_EQ(shown, std::set(gate.goodEffectTypes.begin(), gate.goodEffectTypes.end()));
        // Each gate of two fills the list, so the next one empties it on its first repeat
        EXPECT_EQ(Stored("goodUsedJson"), (std::set<int>{0, 1}));
        EXPECT_EQ(Stored("badUsedJson"), (std::set<int>{4}));
    }
    EXPECT_EQ(gate.twoOptionDoors.GetValueDoorText(Slot::high)->text, "+20K");
    EXPECT_EQ(gate.twoOptionDoors.GetValueDoorText(Slot::low)->text, "+8K");
}

TEST_F(EffectGateTest, EnteringADoorHidesTheGateAndLightsItsSpot) {
    EffectDoorManager& gate = BuildGate("E3");
    ASSERT_FALSE(gate.spotLight->IsActive());
    DoorBase& entered = *gate.threeOptionDoors.GetDoor(Slot::middle);
    // Entering is called on the middle door, yet all three doors must be hidden afterwards.
    entered.OnEntered();

    EXPECT_TRUE(gate.spotLight->IsActive());
    EXPECT_FALSE(gate.threeOptionDoors.doorsParent->IsActive());
    for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
        EXPECT_FALSE(gate.threeOptionDoors.GetDoor(slot)->node().IsActive());
    }
}

}  // namespace
}  // namespace game
