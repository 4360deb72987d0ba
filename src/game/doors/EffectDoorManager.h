/*
 * Declares a gate that hands each door an effect from a good or a bad pool and finds the icon and
 * camera place that belong to it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/common/SerializedDictionary.h"
#include "game/doors/DoorManagerBase.h"
#include "game/presentation/EffectItemBase.h"

namespace game {

struct EffectIcon {
    EffectItemBase::EffectType effectType{};
    std::shared_ptr<engine::Sprite> icon;

    static void Describe(engine::Fields<EffectIcon>& f);
};

using EffectCameraPairDictonary = SerializedDictionary<EffectItemBase::EffectType, engine::Ref<engine::Node>>;

/// A gate whose doors each stand for a face effect.
class EffectDoorManager : public DoorManagerBase {
public:
    // A slot draws from the list for its own side, good or bad.
    std::vector<EffectItemBase::EffectType> goodEffectTypes, badEffectTypes;
    EffectCameraPairDictonary effectCamPairs;
    engine::Ref<engine::Node> spotLight;
    std::vector<EffectIcon> icons;

    engine::Ref<engine::Node> effectDoorCam;  // handed out last

    static void Describe(engine::Fields<EffectDoorManager>& f);

    void InitDoorManager() override;
    void DisableDoors() override;

    // Besides returning the place it stores it in effectDoorCam; null when the effect has no pair.
    engine::Ref<engine::Node> SetVirtualCamera(EffectItemBase::EffectType type);
    void UpdateDoorsIcon();

private:
    void DrawEffects();
};

}  // namespace game
