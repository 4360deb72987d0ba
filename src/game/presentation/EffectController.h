#pragma once

#include <vector>

#include "game/presentation/EffectItemBase.h"

namespace game {

class EffectDoor;

/// Shows the face effect that an effect door names.
class EffectController : public engine::Component {
public:
    std::vector<engine::Ref<EffectItemBase>> allEffects;  // those below this node join at creation

    static void Describe(engine::Fields<EffectController>& f);

    void OnCreate() override;

    void StartEffect(const EffectDoor& door);
    void StopEffect();
    /// Hides every effect.
    void ResetControl();

private:
    engine::Ref<EffectItemBase> _currentEffect;
};

}  // namespace game
