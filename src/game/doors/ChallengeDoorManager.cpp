/*
 * Fills a gate with dances and friends. InitDoorManager collects the followers, and
 * OnCharacterSelected then does the filling: it splits the dances into good and bad, sets the
 * values, draws a dance for each door, dresses the followers and captions the doors. The split
 * must precede the draw, and the draw the captions. Once DisableDoors has run, a new character set
 * changes nothing here.
 */
#include "game/doors/ChallengeDoorManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "game/common/UsedList.h"

namespace game {

void ChallengeAnimPair::Describe(engine::Fields<ChallengeAnimPair>& f) {
    f("character", &ChallengeAnimPair::character)("danceTypes", &ChallengeAnimPair::danceTypes);
}

void ChallengeName::Describe(engine::Fields<ChallengeName>& f) {
    f("challengeType", &ChallengeName::challengeType)("name", &ChallengeName::name);
}

void ChallengeDoorManager::Describe(engine::Fields<ChallengeDoorManager>& f) {
    f.Base<DoorManagerBase>();
    f("characterAnimPairList", &ChallengeDoorManager::characterAnimPairList);
    f("challengeCamPairs", &ChallengeDoorManager::challengeCamPairs);
    f("goodFollowerTypes", &ChallengeDoorManager::goodFollowerTypes);
    f("badFollowerTypes", &ChallengeDoorManager::badFollowerTypes);
    f("midFollowerTypes", &ChallengeDoorManager::midFollowerTypes);
    f("challengeNames", &ChallengeDoorManager::challengeNames);
    f("spotLight", &ChallengeDoorManager::spotLight);
}

void ChallengeDoorManager::InitDoorManager() {
    DoorManagerBase::InitDoorManager();
    _followers.clear();
    for (const Slot slot : Slots()) {
        // A null follower is stored too, so that index i in _followers matches Slots()[i], which
        // DressFollowers relies on.
        const engine::Ref<Follower> follower = _followers.emplace_back(ActiveDoor().GetDoorFollower(slot));
        if (follower) follower->OnPlayerGetMe.Resubscribe(this, &ChallengeDoorManager::HideOtherFollowers);
    }
}

// Followers that DisableDoors took out of the gate no longer go away with its node, so they are
// destroyed here. Those still inside are left to the node.
void ChallengeDoorManager::OnDestroy() {
    for (const auto& follower : _followers) {
        if (follower && !follower->node().IsInside(node())) follower->node().Destroy();
    }
}

void ChallengeDoorManager::OnCharacterSelected(CharacterType selectedCharacter) {
    if (_isPassed) return;
    SelectDanceLists(selectedCharacter);
    SetDoorValues();
    DrawDances();
    DressFollowers();
    NameDoors();
}

void ChallengeDoorManager::SelectDanceLists(CharacterType character) {
    const auto pair = std::ranges::find(characterAnimPairList, character, &ChallengeAnimPair::character);
    // The lists keep their former content. If they were never filled, DrawDances skips the slots
    // and the doors keep the dances they have.
    if (pair == characterAnimPairList.end()) return engine::log::Error("Selected Dance Types Not Found!");
    goodChallengeTypes = pair->danceTypes;
    // Whatever does not suit the character is bad: if three of the ten dances suit it, the other
    // seven land here.
    badChallengeTypes = engine::EnumValues<ChallengeDoor::ChallengeType>();
    for (const auto dance : goodChallengeTypes) std::erase(badChallengeTypes, dance);
}

void ChallengeDoorManager::DrawDances() {
    // Good and bad dances have separate histories, shared through the preferences by the gates
    // that use these keys.
    UsedList<std::string> usedGoodTypes("ChallengeDoorManagerUsedGoodTypes");
    UsedList<std::string> usedBadTypes("ChallengeDoorManagerUsedBadTypes");
    std::vector<std::string> placed;
    for (const Slot slot : Slots()) {
        const auto& dances = IsGood(slot) ? goodChallengeTypes : badChallengeTypes;
        if (dances.empty()) continue;
        std::vector<std::string> names;
        for (const auto dance : dances) names.emplace_back(engine::EnumName(dance));

        // Passing the placed dances as kept stops a restart in mid-gate from repeating one. With
        // good dances A, B, C and A, B used, the first door gets C; the second restarts the list
        // as just C and gets A or B.
        const int index = (IsGood(slot) ? usedGoodTypes : usedBadTypes).Draw(names, {.kept = placed});
        // A mixed gate needs no such record, as its two doors draw from lists that share no dance.
        if (!IsMixed()) placed.push_back(names[index]);
        ChallengeDoor& door = DoorIn<ChallengeDoor>(slot);
        door.challengeType = dances[index];
        // The other dances leave the spots as they are.
        if (door.challengeType == ChallengeDoor::ChallengeType::Argue) door.UpdatePlayerAndFriendSpot();
    }
    usedGoodTypes.Save();
    usedBadTypes.Save();
}

void ChallengeDoorManager::DressFollowers() {
    for (std::size_t i = 0; i < _followers.size(); ++i) {
        // The middle types matter only in a gate of three, the only kind with a middle slot. An
        // empty type list leaves the follower's look alone.
        const auto& types = BySlot(Slots()[i], goodFollowerTypes, midFollowerTypes, badFollowerTypes);
        if (_followers[i] && !types.empty()) _followers[i]->UpdateFollowerType(engine::Random().Pick(types));
    }
}

void ChallengeDoorManager::NameDoors() {
    for (const Slot slot : Slots()) {
        const ChallengeDoor::ChallengeType type = DoorIn<ChallengeDoor>(slot).challengeType;
        for (const ChallengeName& caption : challengeNames) {
            // There is no early exit, so the last caption for a dance wins; a dance without one
            // leaves the text unchanged.
            if (caption.challengeType == type) ActiveDoor().GetNameDoorText(slot)->text = caption.name;
        }
    }
}

// Called when the player takes one of the followers; entries are null where a door has none.
void ChallengeDoorManager::HideOtherFollowers(Follower& taken) {
    for (const auto& follower : _followers) {
        if (follower && follower.Get() != &taken) follower->node().SetActive(false);
    }
}

void ChallengeDoorManager::DisableDoors() {
    _isPassed = true;
    // The figures leave first, so that they never stop running.
    for (const auto& follower : _followers) {
        if (follower) follower->node().SetParent(nullptr);
    }
    HideActiveDoor();
    // Unlike the bursts of the base class, the spotlight is not optional.
    spotLight->SetActive(true);
}

engine::Ref<engine::Node> ChallengeDoorManager::SetVirtualCamera(ChallengeDoor::ChallengeType type) {
    const auto* camera = challengeCamPairs.TryGetValue(type);
    // Assigned even when the dance has no camera, so that no earlier door's camera lingers.
    return challengeDoorCam = camera ? *camera : nullptr;
}

}  // namespace game
