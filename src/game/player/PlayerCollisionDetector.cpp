/*
 * Sorts each contact by the component found on the other node and raises the matching event.
 * OnContact tries the kinds in a fixed order and stops at the first that fits; nodes with none of
 * them are matched by tag. Doors, pickups, pits and skate points have their own methods because
 * they do more than pass on a reference, such as haptics or a call back to the object.
 */
#include "game/player/PlayerCollisionDetector.h"

#include "engine/physics/Collider.h"
#include "game/doors/DoorBase.h"
#include "game/finish/FinishDoor.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/RuloController.h"
#include "game/finish/YatchPointer.h"
#include "game/level/CheckPoint.h"
#include "game/level/Stage.h"
#include "game/player/BuoncingTiktokBall.h"
#include "game/player/CollectItem.h"
#include "game/player/ContinuousCollectibleObject.h"
#include "game/player/Follower.h"
#include "game/presentation/VibrationManager.h"
#include "game/sections/MultipleWay.h"
#include "game/sections/SkatePoint.h"
#include "game/sections/Stair.h"

namespace game {
namespace {

constexpr int kRoadGoldParticles = 3;

template <class T>
bool ReportContact(engine::Node& other, const engine::Event<T&>& event) {
    // The result tells whether the component is there, not whether somebody listens, so a known
    // kind ends the search even without listeners.
    T* found = other.Get<T>();
    if (found) event(*found);
    return found != nullptr;
}

void FeelLiveValue(float value) {
    VibrationManager::instance->StartHaptic(value >= 0 ? engine::Haptic::MediumImpact : engine::Haptic::Warning);
}

}  // namespace

void PlayerCollisionDetector::OnContact(engine::Collider& collider) {
    // While disabled, contacts are dropped and not kept for later.
    if (!ColliderEnabled) return;
    engine::Node& other = collider.node();
    // Stands outside the chain below, so a node with a ball is pushed and can still count as
    // another kind.
    if (auto* ball = other.Get<BuoncingTiktokBall>()) ball->HitMe(node().Position(), node().Forward());

    // The first kind that fits wins.
    if (ReportDoor(other) || ReportPickup(other) || ReportContact(other, OnGetFriend) || ReportContact(other, StairEntered) ||
        ReportContact(other, MultipleWayEntered) || ReportPit(other) || ReportContact(other, FinishRampEntered) ||
        ReportContact(other, FinishDoorEntered) || ReportContact(other, YatchPointerEntered) ||
        ReportContact(other, RuloControllerEntered) || ReportSkate(other) || ReportContact(other, CheckPointEntered)) {
        return;
    }
    // Tags are read only for nodes that matched no component above.
    if (other.tag == "EmptyRuloStage") RuloStageEntered();
    if (other.tag == "PreDoorCheck") PreDoorEntered();
}

bool PlayerCollisionDetector::ReportDoor(engine::Node& other) {
    auto* door = other.Get<DoorBase>();
    if (!door) return false;
    OnEnterDoor(*door);
    // Listeners hear of the door before it reacts itself.
    door->OnEntered();
    FeelLiveValue(door->value);
    return true;
}

bool PlayerCollisionDetector::ReportPickup(engine::Node& other) {
    auto* item = other.Get<CollectItem>();
    if (!item) return false;
    // A taken item still counts as matched: it pays nothing more, and the search does not go on to
    // other kinds.
    if (item->IsTaken()) return true;
    if (item->itemType == CollectItem::ItemType::Gold) {
        OnGetGold(*item, other.Position(), item->isUseForSourceBag ? 0 : kRoadGoldParticles);
        VibrationManager::instance->StartHaptic(engine::Haptic::LightImpact);
    } else {
        OnGetCollectible(*item);
        FeelLiveValue(item->value);
    }
    // Called after the event, so the listeners read the item before it handles its own collection.
    item->OnCollect();
    return true;
}

bool PlayerCollisionDetector::ReportPit(engine::Node& other) {
    auto* pit = other.GetInChildren<ContinuousCollectibleObject>();
    // ObjectCollected is called only when somebody listens. The node counts as matched either way.
    if (pit && OnPitObjectCollected.HasListeners()) OnPitObjectCollected(pit->ObjectCollected());
    return pit != nullptr;
}

bool PlayerCollisionDetector::ReportSkate(engine::Node& other) {
    auto* point = other.Get<SkatePoint>();
    if (point) SkateEntered(*point->skateStage);
    return point != nullptr;
}

}  // namespace game
