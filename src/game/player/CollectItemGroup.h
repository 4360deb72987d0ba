/*
 * Declares the pair of models that a CollectItem creates as a child and then drives through
 * ChangeItem, CloseParticle and StartHumanoidMove.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

class EnemyGroup;

/// Known as CollectItem::ItemType.
enum class CollectItemType { Gold, InItem, OutItem };

/// A pair of pickup models, one good and one bad.
class CollectItemGroup : public engine::Component {
public:
    // The order is part of the contract: CollectItem::GetCollectID uses the value as an index into
    // its table. A name put in the middle would shift the ids of those after it, so add new ones
    // at the end, with an id there.
    enum class GroupType {
        HeartDevil,
        LaughPuke,
        HeadphoneCasette,
        LipstickCigarette,
        JoystickGameboy,
        PaleroidBook,
        SmartphoneOnair,
        PartyglassWine,
        Gold,
        DJRadio,
        Humanoid,
        BigGold,
        AppleOldWatch,
        MicCigarette,
        PotionPoision,
        HeelTrashbag,
        HeadphoneCigarette,
    };

    GroupType type = GroupType::HeartDevil;
    engine::Ref<engine::Node> badItem, goodItem;
    engine::Ref<engine::Node> haloGoodParticle, haloBadParticle;
    engine::Ref<engine::Node> currentItem;  // its renderer is the visible model

    static void Describe(engine::Fields<CollectItemGroup>& f);

    void ChangeItem(CollectItemType itemType, bool isMoving);
    void CloseParticle();
    engine::Ref<engine::Node> GetCurrentRenderer() const { return currentItem; }
    void StartHumanoidMove(float distance, float moveSpeed, float turnTime, engine::Node& itemTransform);
};

}  // namespace game
