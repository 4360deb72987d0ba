/*
 * Turns a place on the road into a pickup that shows one group of models, may move to and fro, and
 * can be taken and brought back. OpenProperGroup settles which group to show, CreateGroup loads
 * and dresses it, and Move starts once the first group is open. OnCollect and ReActiveItem switch
 * _taken and the collider together, and CreateGroup reads _taken, so a group opened on a taken
 * item stays hidden until the item returns.
 */
#include "game/player/CollectItem.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/flow/ABController.h"
#include "game/level/StageNameSaver.h"
#include "game/player/EnemyGroup.h"
#include "game/player/ProximitySwitch.h"

namespace game {
namespace {

bool IsGoldGroup(CollectItem::GroupType type) {
    return type == CollectItem::GroupType::Gold || type == CollectItem::GroupType::BigGold;
}

/// Gold and people are the same for every character.
bool IsFixedGroup(CollectItem::GroupType type) { return IsGoldGroup(type) || type == CollectItem::GroupType::Humanoid; }

}  // namespace

void CollectItem::Describe(engine::Fields<CollectItem>& f) {
    f("openedGroupType", &CollectItem::openedGroupType)("itemType", &CollectItem::itemType);
    f("value", &CollectItem::value)("goldValue", &CollectItem::goldValue)("badValue", &CollectItem::badValue);
    f("useParticle", &CollectItem::useParticle)("isUseForSourceBag", &CollectItem::isUseForSourceBag);
    f("isBigItem", &CollectItem::isBigItem)("bigScale", &CollectItem::bigScale);
    f("isMoving", &CollectItem::isMoving)("moveDistance", &CollectItem::moveDistance);
    f("moveSpeed", &CollectItem::moveSpeed)("turnTime", &CollectItem::turnTime)("delay", &CollectItem::delay);
    f("goodItemVanishParticle", &CollectItem::goodItemVanishParticle);
    f("badItemVanishParticle", &CollectItem::badItemVanishParticle);
}

// Gives the key under which CreateGroup looks up the group's template name. The table follows the
// order of GroupType: Gold has index 8 and gives 4. A type past the end gives 0.
int CollectItem::GetCollectID(GroupType type) {
    static constexpr std::array kIds{6, 8, 5, 13, 7, 10, 12, 11, 4, 15, 2, 1, 9, 16, 17, 18, 19};
    const auto index = static_cast<std::size_t>(type);
    return index < kIds.size() ? kIds[index] : 0;
}

void CollectItem::OnCreate() {
    if (isUseForSourceBag) {
        openedItem = node().Children().at(0)->Get<CollectItemGroup>();
    } else {
        SetValue();
    }
}

void CollectItem::SetValue() {
    // Written from badValue, not by negating value, so a second call changes nothing: a badValue
    // of 5 gives -5 each time.
    if (itemType == ItemType::OutItem) value = -badValue;
}

void CollectItem::OpenProperGroup(GroupType type, engine::Vec3 stageDirection) {
    // An open group stays if its type is fixed or is the one asked for, so repeated calls load
    // nothing.
    if (openedItem && (IsFixedGroup(openedGroupType) || type == openedGroupType)) return;
    // Gold ignores the type asked for, and returns before Move could start.
    if (IsGoldGroup(openedGroupType)) {
        itemType = ItemType::Gold;
        value = goldValue;
        CreateGroup(stageDirection);
        return;
    }
    // Must be read before CreateGroup fills openedItem. Move can loop without end, so a change of
    // group must not start a second loop pulling at the same node.
    const bool isFirstGroup = !openedItem;
    if (openedGroupType != GroupType::Humanoid) openedGroupType = type;
    if (openedGroupType == GroupType::Gold) itemType = ItemType::Gold;
    CreateGroup(stageDirection);
    if (isMoving && isFirstGroup) Run(Move());
}

void CollectItem::CreateGroup(engine::Vec3 stageDirection) {
    if (openedItem) openedItem->node().SetActive(false);
    const auto table = engine::Assets().Load<StageNameSaver>("CollectsInfo");
    const std::string& name = table->NameOf(std::to_string(GetCollectID(openedGroupType)));
    engine::Node& group = engine::Template::Named("CollectTypes/" + name).Instantiate(&node());
    openedItem = group.Get<CollectItemGroup>();
    if (!useParticle) openedItem->CloseParticle();
    openedItem->ChangeItem(itemType, isMoving);
    group.SetActive(!_taken);

    const bool isHumanoid = openedGroupType == GroupType::Humanoid;
    node().SetLocalScale(isBigItem ? bigScale : isHumanoid ? 1 : ABController::instance->defaultCollectableSize);
    // A walking person is turned by EnemyGroup::Walk, which would lose its way back if the
    // direction were set here.
    if (!(isMoving && isHumanoid)) node().SetForward(stageDirection);
}

engine::Routine CollectItem::Move() {
    co_await engine::RealSeconds(delay);
    if (openedGroupType == GroupType::Humanoid) {
        // The group runs its own endless walk from here, so this routine ends.
        openedItem->StartHumanoidMove(moveDistance, moveSpeed, turnTime, node());
        co_return;
    }
    for (float side = 1;; side = -side) {
        co_await CameraComesNear(node());
        // Each target is measured from where the last leg ended. With moveDistance 3 the item goes
        // 3 to its right, then 3 back to its start, so the start is one end of the way, not the
        // middle.
        const engine::Vec3 target = node().Position() + node().Right() * moveDistance * side;
        co_await node().TweenPosition(target, std::abs(moveDistance) / moveSpeed).WithEase(engine::Ease::Linear);
        co_await engine::Seconds(turnTime);
    }
}

void CollectItem::OnCollect() {
    // The event is raised before the item is marked as taken and before its model is hidden.
    ItemCollected(*this);
    SetTaken(true);
    if (openedGroupType == GroupType::Humanoid) {
        // The person stays where they stood; only their name goes.
        if (auto* people = openedItem ? openedItem->node().Get<EnemyGroup>() : nullptr) people->ShowName(false);
        return;
    }
    if (openedItem) openedItem->node().SetActive(false);
    const auto vanish = itemType == ItemType::OutItem ? badItemVanishParticle : goodItemVanishParticle;
    if (itemType == ItemType::Gold || !vanish) return;
    vanish->node().SetActive(true);
    vanish->Play();
}

void CollectItem::ReActiveItem() {
    SetTaken(false);
    if (!openedItem) return;
    openedItem->node().SetActive(true);
    if (auto* people = openedItem->node().Get<EnemyGroup>()) people->ShowName(true);
}

void CollectItem::SetTaken(bool taken) {
    _taken = taken;
    if (auto* trigger = node().Get<engine::Collider>()) trigger->SetEnabled(!taken);
}

}  // namespace game
