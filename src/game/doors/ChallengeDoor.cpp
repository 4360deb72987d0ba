/*
 * Looks up the camera for the door's dance at the gate above it, and lines up the spots of player
 * and friend.
 */
#include "game/doors/ChallengeDoor.h"

#include "game/doors/ChallengeDoorManager.h"

namespace game {

void ChallengeDoor::Describe(engine::Fields<ChallengeDoor>& f) {
    f.Base<DoorBase>();
    f("challengeType", &ChallengeDoor::challengeType);
    f("friendSpot", &ChallengeDoor::friendSpot);
    f("playerSpot", &ChallengeDoor::playerSpot);
}

// Asking has a side effect: the gate remembers the answer in challengeDoorCam, even a null one.
engine::Ref<engine::Node> ChallengeDoor::GetCamera() const {
    auto* gate = node().GetInParents<ChallengeDoorManager>();
    return gate ? gate->SetVirtualCamera(challengeType) : nullptr;
}

void ChallengeDoor::UpdatePlayerAndFriendSpot() {
    // Must come first, as the direction below is measured from the moved spot.
    playerSpot->SetLocalPosition(engine::Axis::Z, friendSpot->LocalPosition().z);
    const engine::Vec3 toFriend = engine::Normalized(friendSpot->Position() - playerSpot->Position());
    playerSpot->SetForward(toFriend);
    friendSpot->SetForward(-toFriend);
}

}  // namespace game
