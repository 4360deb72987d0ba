#pragma once

#include "engine/core/Event.h"
#include "game/player/CollectItemGroup.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pickup's place on the road. It shows the good, bad or gold model of whichever group the level opens.
class CollectItem : public engine::Component {
public:
    using ItemType = CollectItemType;
    using GroupType = CollectItemGroup::GroupType;

    GroupType openedGroupType = GroupType::HeartDevil;
    ItemType itemType = ItemType::InItem;
    float value = 0;
    float goldValue = 0;
    float badValue = 0;  // the size of an OutItem's loss
    bool useParticle = true;
    bool isMoving = false;
    bool isBigItem = false;
    bool isUseForSourceBag = false;  // dropped by the ball; its first child is its group
    float moveDistance = 0;
    float moveSpeed = 1;
    float turnTime = 0;  // seconds at each end of the way
    float delay = 0;     // seconds of real time before it sets off
    float bigScale = 1;
    engine::Ref<engine::ParticleSystem> goodItemVanishParticle, badItemVanishParticle;

    engine::Ref<CollectItemGroup> openedItem;
    engine::Event<CollectItem&> ItemCollected;

    static void Describe(engine::Fields<CollectItem>& f);
    static int GetCollectID(GroupType type);

    void OpenProperGroup(GroupType type, engine::Vec3 stageDirection);
    void OpenSelfGroup(engine::Vec3 stageDirection) { OpenProperGroup(openedGroupType, stageDirection); }
    /// Takes the item: it cannot be touched again until ReActiveItem.
    void OnCollect();
    void ReActiveItem();
    bool IsTaken() const { return _taken; }
    CollectItemGroup* GetOpenedItem() const { return openedItem.Get(); }
    void SetValue();

    void OnCreate() override;

private:
    void CreateGroup(engine::Vec3 stageDirection);
    void SetTaken(bool taken);
    engine::Routine Move();

    bool _taken = false;
};

}  // namespace game
