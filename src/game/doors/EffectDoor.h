#pragma once

#include "game/doors/DoorBase.h"
#include "game/presentation/EffectItemBase.h"

namespace game {

/// Stops the run to show a face effect.
class EffectDoor : public DoorBase {
public:
    EffectItemBase::EffectType effectType{};
    engine::Ref<engine::Node> playerSpot;

    EffectDoor() : DoorBase(DoorType::Effect) {}

    static void Describe(engine::Fields<EffectDoor>& f);

    /// Where the camera stands for this door's effect; null when the gate has no place for it.
    engine::Ref<engine::Node> GetCamera() const;
    engine::Vec3 GetPlayerSpot() const { return playerSpot->Position(); }
};

}  // namespace game
