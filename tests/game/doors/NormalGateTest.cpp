/*
 * Checks the normal gate from the text on its doors to the payment for entering one. The stage ID
 * picks the gate, and each test reads the layout with one, two or three options that the stage is
 * meant to show, finding doors by their slot. The tests of looks and order examine the gate as
 * built; the last test sends the runner through a door and compares the live count before and
 * after.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/GameFixture.h"
#include "game/doors/NormalDoorManager.h"
#include "game/level/Level.h"
#include "game/presentation/AudioManager.h"

namespace game {
namespace {

using Slot = DoorBase::DoorValueType;

TEST(DoorValueTextTest, GivesTheSignTheNumberAndK) {
    // Whole numbers show no decimals, halves show one, and zero gets the minus sign because it
    // isn't above zero.
    for (const auto& [value, text] : {std::pair(3.f, "+3K"), std::pair(5.f, "+5K"), std::pair(2.5f, "+2.5K"),
                                      std::pair(-2.5f, "-2.5K"), std::pair(-20.f, "-20K"), std::pair(0.f, "-0K")}) {
        EXPECT_EQ(DoorManagerBase::GetValueString(value), text) << value;
    }
}

class NormalGateTest : public test::GameFixture {
protected:
    // The gate belongs to the level just built, so finish with it before building another.
    NormalDoorManager& BuildGate(const std::string& stageID) {
        BuildLevel(stageID);
        return *engine::Ref(Levels().activeLevel->node().GetInChildren<NormalDoorManager>());
    }

    /// The last sound on either source.
    static bool IsSounding(AudioManager::AudioType type) {
        const AudioManager& audio = *AudioManager::Instance;
        const auto& clip = audio.audiosNew.at(type).audioClip;
        // Compares the clips and doesn't ask whether a source is still playing, so a sound that
        // has already ended counts too.
        return std::ranges::any_of(std::array{audio.audioSource, audio.audioSource2},
                                   [&](const auto& source) { return source->clip == clip; });
    }

    /// Left to right, the slots of the shown doors.
    static std::vector<Slot> SlotsFromTheLeft(const DoorOptions& variant) {
        std::vector<std::pair<float, Slot>> doors;
        for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
            // A layout without a middle door gives null for that slot, which is then left out.
            if (variant.GetDoor(slot)) doors.emplace_back(variant.GetDoorParent(slot).LocalPosition().x, slot);
        }
        // Pairs sort by their first part, the x position: high at 2 and low at -2 give low, high.
        std::ranges::sort(doors);
        std::vector<Slot> slots;
        for (const auto& door : doors) slots.push_back(door.second);
        return slots;
    }
};

TEST_F(NormalGateTest, ABadSetOfThreeIsColouredByItsSlotsAndShowsThreeBadIcons) {
    const NormalDoorManager& gate = BuildGate("N3B");
    const DoorOptions& doors = gate.threeOptionDoors;
    // The colour is read from the door's parent, whose renderer draws the frame, and not from the
    // door itself.
    const auto frame = [&](Slot slot) { return doors.GetDoorParent(slot).Get<engine::MeshRenderer>()->material.color; };
    EXPECT_EQ(frame(Slot::high), gate.worstMaterial.color);
    EXPECT_EQ(frame(Slot::middle), gate.veryBadMaterial.color);
    EXPECT_EQ(frame(Slot::low), gate.badMaterial.color);
    for (const auto& particle : gate.goodParticles) EXPECT_FALSE(particle->IsActive());
    for (const auto& particle : gate.badParticles) EXPECT_TRUE(particle->IsActive());

    std::set<std::shared_ptr<engine::Sprite>> bad;
    // Sprites are compared by pointer, so a shown icon must be the very object that the gate lists
    // as a bad one.
    for (const auto& pair : gate.normalDoorIcons) bad.insert(pair.badIcon);
    std::set<std::shared_ptr<engine::Sprite>> shown;
    for (const Slot slot : {Slot::high, Slot::middle, Slot::low}) {
        shown.insert(doors.GetDoorSprite(slot)->sprite);
        // In a bad set the high slot has the largest loss and not the best value: -20, -10, -2
        // from high to low.
        EXPECT_EQ(doors.GetDoor(slot)->value, slot == Slot::high ? -20 : slot == Slot::middle ? -10 : -2);
    }
    // Three different pointers mean that no two doors share an icon.
    EXPECT_EQ(shown.size(), 3u);
    for (const auto& icon : shown) EXPECT_TRUE(bad.contains(icon));
    EXPECT_EQ(doors.GetValueDoorText(Slot::high)->text, "-20K");
    EXPECT_EQ(doors.GetValueDoorText(Slot::low)->text, "-2K");
}

TEST_F(NormalGateTest, AMixedGateKeepsItsLookAndItsTexts) {
    const NormalDoorManager& gate = BuildGate("N1");
    const DoorOptions& doors = gate.oneOptionDoors;
    const std::string highText = doors.GetValueDoorText(Slot::high)->text;
    EXPECT_NE(highText.find('+'), std::string::npos);
    EXPECT_GT(doors.GetDoor(Slot::high)->value, 0);
    EXPECT_LT(doors.GetDoor(Slot::low)->value, 0);
    for (const auto& particle : gate.badParticles) EXPECT_FALSE(particle->IsActive());
}

TEST_F(NormalGateTest, TheDoorOrderSaysWhichDoorStandsInEachPlace) {
    // The template's places, from the left, are high, middle and low
    EXPECT_EQ(SlotsFromTheLeft(BuildGate("N1").oneOptionDoors), (std::vector{Slot::high, Slot::low}));
    // N1 and N1R show the same two slots with their places swapped, so an order that was ignored
    // would fail one of them.
    EXPECT_EQ(SlotsFromTheLeft(BuildGate("N1R").oneOptionDoors), (std::vector{Slot::low, Slot::high}));
    EXPECT_EQ(SlotsFromTheLeft(BuildGate("N3").threeOptionDoors), (std::vector{Slot::middle, Slot::low, Slot::high}));
}

TEST_F(NormalGateTest, EnteringADoorPaysItsValueAndHidesTheWholeGate) {
    const NormalDoorManager& gate = BuildGate("N2");
    Game().StartGameplay();
    const DoorBase& door = *gate.twoOptionDoors.GetDoor(Slot::low);
    // The sideways offset is measured before steering, while the runner is still at its start.
    const float lateral = glm::dot(door.node().Position() - Player().node().Position(), Player().node().Right());
    Steer(lateral);
    // Taken before the run, so the difference at the end is the door's value, provided that
    // nothing else on the way pays or costs.
    const float live = Visuals()._currentLiveCount;
    ASSERT_TRUE(RunTo(door.node().Position().z + 2));
    app.Frames(2);

    EXPECT_FLOAT_EQ(Visuals()._currentLiveCount, live + door.value);
    // The door may hold a gain or a loss, so its sign decides which sound and which burst to
    // expect.
    EXPECT_TRUE(IsSounding(door.value > 0 ? AudioManager::AudioType::ItemCollectGood
                                          : AudioManager::AudioType::ItemCollectBad));
    const engine::Ref<engine::Node> burst = door.value > 0 ? gate.goodBurst : gate.badBurst;
    ASSERT_TRUE(burst);
    // This needs the burst's parents to be active as well, so the burst can't hang below the
    // doors' parent, which is hidden by now.
    EXPECT_TRUE(burst->IsActiveInHierarchy());
    EXPECT_FALSE(gate.twoOptionDoors.doorsParent->IsActive());
    for (const Slot slot : {Slot::high, Slot::low}) EXPECT_FALSE(gate.twoOptionDoors.GetDoor(slot)->node().IsActive());
}

}  // namespace
}  // namespace game
