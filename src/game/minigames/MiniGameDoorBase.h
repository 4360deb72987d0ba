#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "game/doors/DoorBase.h"
#include "game/minigames/MiniGameControlBase.h"
#include "game/player/Follower.h"

namespace game {

/// A door that stops the run for a timing game. Two friend figures may stand before it, of whom one can be taken.
class MiniGameDoorBase : public DoorBase {
public:
    engine::Ref<engine::VirtualCamera> gameCamera;
    std::vector<Follower::FollowerType> rightFollowerTypes, leftFollowerTypes;
    engine::Ref<Follower> rightFollower, leftFollower;
    engine::Ref<engine::Node> playerSpot;
    engine::Ref<engine::Node> spotLight;
    bool isPlayed = false;  // in this level build: its game pays once, and a door met again is passed

    static void Describe(engine::Fields<MiniGameDoorBase>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnEntered() override;

    MiniGameControlBase::ControlType GetControlType() const { return controlType; }

protected:
    explicit MiniGameDoorBase(MiniGameControlBase::ControlType type)
        : DoorBase(DoorType::MiniGame), controlType(type) {}

    /// The player took one of the two figures.
    virtual void OnFollowerTaken(Follower& taken);

    const MiniGameControlBase::ControlType controlType;
};

}  // namespace game
