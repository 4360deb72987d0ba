#pragma once

#include "game/doors/DoorBase.h"

namespace game {

/// Stops the run for a dance with a friend.
class ChallengeDoor : public DoorBase {
public:
    enum class ChallengeType { Argue, Gangnam, Macarena, Duet, Robot, Marlowin, Twerk, Stay, Zuzuzu, ListenToMeNow };

    ChallengeType challengeType = ChallengeType::Argue;
    engine::Ref<engine::Node> friendSpot, playerSpot;

    ChallengeDoor() : DoorBase(DoorType::Challenge) {}

    static void Describe(engine::Fields<ChallengeDoor>& f);

    /// Where the camera stands for this door's dance; null when the gate has no place for it.
    engine::Ref<engine::Node> GetCamera() const;
    engine::Vec3 GetPlayerSpot() const { return playerSpot->Position(); }
    /// Puts the two spots side by side, facing each other.
    void UpdatePlayerAndFriendSpot();
};

}  // namespace game
