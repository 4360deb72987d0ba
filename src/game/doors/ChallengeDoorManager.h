#pragma once

#include <string>
#include <vector>

#include "game/common/SerializedDictionary.h"
#include "game/doors/ChallengeDoor.h"
#include "game/doors/DoorManagerBase.h"
#include "game/player/Follower.h"

namespace game {

/// The dances that suit a character set.
struct ChallengeAnimPair {
    CharacterType character{};
    std::vector<ChallengeDoor::ChallengeType> danceTypes;

    static void Describe(engine::Fields<ChallengeAnimPair>& f);
};

struct ChallengeName {
    ChallengeDoor::ChallengeType challengeType{};
    std::string name;

    static void Describe(engine::Fields<ChallengeName>& f);
};

using ChallengeCameraPairDictonary = SerializedDictionary<ChallengeDoor::ChallengeType, engine::Ref<engine::Node>>;

/// A gate of dances, with a friend at each door. It is filled each time a character set is chosen.
class ChallengeDoorManager : public DoorManagerBase {
public:
    std::vector<ChallengeAnimPair> characterAnimPairList;
    ChallengeCameraPairDictonary challengeCamPairs;
    std::vector<Follower::FollowerType> goodFollowerTypes, badFollowerTypes, midFollowerTypes;  // high, low, middle
    std::vector<ChallengeName> challengeNames;
    engine::Ref<engine::Node> spotLight;

    engine::Ref<engine::Node> challengeDoorCam;  // handed out last

    static void Describe(engine::Fields<ChallengeDoorManager>& f);

    void OnDestroy() override;

    void InitDoorManager() override;
    void OnCharacterSelected(CharacterType selectedCharacter) override;
    void DisableDoors() override;

    engine::Ref<engine::Node> SetVirtualCamera(ChallengeDoor::ChallengeType type);

private:
    void SelectDanceLists(CharacterType character);
    void DrawDances();
    void DressFollowers();
    void NameDoors();
    void HideOtherFollowers(Follower& taken);

    std::vector<ChallengeDoor::ChallengeType> goodChallengeTypes, badChallengeTypes;
    std::vector<engine::Ref<Follower>> _followers;  // in the order of Slots()
    bool _isPassed = false;
};

}  // namespace game
