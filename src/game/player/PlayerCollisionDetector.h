/*
 * Declares the events that the player's trigger raises, one per kind of object, so that listeners
 * need no knowledge of colliders or tags. PlayerManager subscribes to them and carries out the
 * consequences.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace game {

class CheckPoint;
class CollectItem;
class DoorBase;
class FinishDoor;
class FinishRamp;
class Follower;
class MultipleWay;
class RuloController;
class Stage;
class Stair;
class YatchPointer;

/// The player's trigger: raises one typed event for each thing it runs into.
class PlayerCollisionDetector : public engine::Component {
public:
    // Off until PlayerManager resets the player, and off again when the player fails, so nothing
    // is picked up after a failed run.
    bool ColliderEnabled = false;

    engine::Event<CollectItem&> OnGetCollectible;
    engine::Event<CollectItem&, engine::Vec3, int> OnGetGold;  // where it lay, and how many coins fly to the HUD
    engine::Event<DoorBase&> OnEnterDoor;
    engine::Event<Follower&> OnGetFriend;
    engine::Event<Stair&> StairEntered;
    engine::Event<MultipleWay&> MultipleWayEntered;
    engine::Event<FinishRamp&> FinishRampEntered;
    engine::Event<FinishDoor&> FinishDoorEntered;
    engine::Event<YatchPointer&> YatchPointerEntered;
    engine::Event<RuloController&> RuloControllerEntered;
    // Carries the value that the pit returned for this contact.
    engine::Event<float> OnPitObjectCollected;
    // This event and the next come from a node's tag, so they have no object to pass on.
    engine::Event<> PreDoorEntered;
    engine::Event<> RuloStageEntered;
    // Passes the skate point's stage, not the point itself.
    engine::Event<Stage&> SkateEntered;
    engine::Event<CheckPoint&> CheckPointEntered;

    void OnContact(engine::Collider& other) override;

private:
    bool ReportDoor(engine::Node& other);
    bool ReportPickup(engine::Node& other);
    bool ReportPit(engine::Node& other);
    bool ReportSkate(engine::Node& other);
};

}  // namespace game
