/*
 * Builds levels with a choice gate and checks which character sets its doors offer and what
 * changes when the runner goes through one. Offered reads the pair from the shown doors, with the
 * high slot as left and the low slot as right. The first test counts offers over many levels, and
 * the second steers the runner through the low door and reads the visuals, the sound and the
 * particles.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "game/GameFixture.h"
#include "game/doors/ChoiceDoor.h"
#include "game/doors/ChoiceDoorManager.h"
#include "game/level/Level.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ParticleController.h"
#include "game/ui/progress/CharacterProgressManager.h"

namespace game {
namespace {

using Slot = DoorBase::DoorValueType;

class ChoiceGateTest : public test::GameFixture {
protected:
    /// The sets that the level's choice gate offers, left and right.
    std::pair<CharacterType, CharacterType> Offered() const {
        const ChoiceDoorManager& gate = *engine::Ref(Levels().activeLevel->node().GetInChildren<ChoiceDoorManager>());
        // The gate holds two layouts, each below its own parent; the doors must come from the
        // active one, which is what the player sees.
        const DoorOptions& doors =
            gate.twoOptionDoors.doorsParent->IsActive() ? gate.twoOptionDoors : gate.oneOptionDoors;
        const auto setOf = [&](Slot slot) { return dynamic_cast<const ChoiceDoor&>(*doors.GetDoor(slot)).characterID; };
        return {setOf(Slot::high), setOf(Slot::low)};
    }
};

TEST_F(ChoiceGateTest, OffersTwoDifferentUnlockedSetsAndEachBeforeItComesAgain) {
    Boot();
    std::set<CharacterType> unlocked;
    for (const auto& character : CharacterProgressManager::instance->unlockedCharacters) {
        unlocked.insert(character->characterItemSetType);
    }
    // Two doors can't differ with fewer than two sets to choose from.
    ASSERT_GE(unlocked.size(), 2u);

    std::map<CharacterType, int> offers;
    const int levels = 6 * static_cast<int>(unlocked.size());
    for (int level = 0; level < levels; ++level) {
        BuildLevel("LINES");
        const auto [left, right] = Offered();
        EXPECT_NE(left, right);
        EXPECT_TRUE(unlocked.contains(left));
        EXPECT_TRUE(unlocked.contains(right));
        ++offers[left];
        ++offers[right];
    }
    // Drawn without repeat, every set is offered about as often as the others
    for (const CharacterType set : unlocked) {
        // With 3 unlocked sets there are 18 levels and 36 offers, so 12 for each set on average,
        // and at least 10 are required.
        EXPECT_GE(offers[set], levels * 2 / static_cast<int>(unlocked.size()) - 2) << engine::EnumName(set);
    }
}

TEST_F(ChoiceGateTest, EnteringADoorSwitchesToItsSet) {
    StartLevel("LINES");
    const auto [left, right] = Offered();
    const ChoiceDoorManager& gate = *engine::Ref(Levels().activeLevel->node().GetInChildren<ChoiceDoorManager>());
    const DoorOptions& doors = gate.twoOptionDoors.doorsParent->IsActive() ? gate.twoOptionDoors : gate.oneOptionDoors;
    const DoorBase& door = *doors.GetDoor(Slot::low);
    // The offset to the door, projected on the runner's right, is how far to move sideways.
    Steer(glm::dot(door.node().Position() - Player().node().Position(), Player().node().Right()));
    // The run ends 2 units beyond the door, so that the runner has surely passed it before the
    // checks.
    ASSERT_TRUE(RunTo(door.node().Position().z + 2));
    app.Frames(2);

    EXPECT_TRUE(Visuals().characterSets.at(right)->IsActive());
    EXPECT_FALSE(Visuals().characterSets.at(left)->IsActive());
    EXPECT_EQ(Visuals().GetCurrentGirlIndex(), Visuals().startingIndex);
    const AudioManager& audio = *AudioManager::Instance;
    const auto& sound = audio.audiosNew.at(AudioManager::AudioType::CharacterChanged).audioClip;
    // The sound may be on either source, so both are looked at.
    EXPECT_TRUE(audio.audioSource->clip == sound || audio.audioSource2->clip == sound);
    EXPECT_TRUE(Player().particleController->turnSuccessParticle->IsPlaying());
}

}  // namespace
}  // namespace game
