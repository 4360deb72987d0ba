/*
 * Sets up a gate of effect doors. The base prepares the gate, values are set, each slot draws an
 * effect from the good or the bad list, and the matching icon goes on its door. The order in
 * InitDoorManager matters, since icons are looked up by the effect just drawn.
 */
#include "game/doors/EffectDoorManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/common/UsedList.h"
#include "game/doors/EffectDoor.h"

namespace game {

void EffectIcon::Describe(engine::Fields<EffectIcon>& f) {
    f("effectType", &EffectIcon::effectType)("icon", &EffectIcon::icon);
}

void EffectDoorManager::Describe(engine::Fields<EffectDoorManager>& f) {
    f.Base<DoorManagerBase>();
    f("goodEffectTypes", &EffectDoorManager::goodEffectTypes);
    f("badEffectTypes", &EffectDoorManager::badEffectTypes);
    f("effectCamPairs", &EffectDoorManager::effectCamPairs);
    f("spotLight", &EffectDoorManager::spotLight);
    f("icons", &EffectDoorManager::icons);
}

void EffectDoorManager::InitDoorManager() {
    DoorManagerBase::InitDoorManager();
    SetDoorValues();
    DrawEffects();
    UpdateDoorsIcon();
}

void EffectDoorManager::DrawEffects() {
    UsedList<int> usedGoodIndexs("goodUsedJson"), usedBadIndexs("badUsedJson");
    for (const Slot slot : Slots()) {
        const auto& types = IsGood(slot) ? goodEffectTypes : badEffectTypes;
        // With an empty list the door keeps the effect it had.
        if (types.empty()) continue;
        const int index = DrawIndex(IsGood(slot) ? usedGoodIndexs : usedBadIndexs, types.size());
        DoorIn<EffectDoor>(slot).effectType = types[index];
    }
    usedGoodIndexs.Save();
    usedBadIndexs.Save();
}

void EffectDoorManager::UpdateDoorsIcon() {
    for (const Slot slot : Slots()) {
        const EffectItemBase::EffectType type = DoorIn<EffectDoor>(slot).effectType;
        // The loop runs on after a match, so of two entries for one effect the later icon wins.
        for (const EffectIcon& pair : icons) {
            if (pair.effectType == type) ActiveDoor().GetDoorSprite(slot)->sprite = pair.icon;
        }
    }
}

void EffectDoorManager::DisableDoors() {
    HideActiveDoor();
    spotLight->SetActive(true);
}

engine::Ref<engine::Node> EffectDoorManager::SetVirtualCamera(EffectItemBase::EffectType type) {
    const auto* camera = effectCamPairs.TryGetValue(type);
    // An effect without a pair clears effectDoorCam too, so the field mirrors the last answer,
    // null included.
    return effectDoorCam = camera ? *camera : nullptr;
}

}  // namespace game
