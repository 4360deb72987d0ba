/*
 * Gathers the effects below its node and turns on those whose type matches a door's. The one
 * started is remembered, so StopEffect needs no door, while ResetControl goes through the whole
 * list.
 */
#include "game/presentation/EffectController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/doors/EffectDoor.h"

namespace game {

void EffectController::Describe(engine::Fields<EffectController>& f) { f("allEffects", &EffectController::allEffects); }

void EffectController::OnCreate() {
    for (const auto& effect : node().GetAllInChildren<EffectItemBase>(engine::Search::All)) {
        // The list may already hold effects from its described field; one that is also found below
        // the node is logged and kept once.
        if (std::ranges::find(allEffects, effect) == allEffects.end()) {
            allEffects.push_back(effect);
        } else {
            engine::log::Error("Same Effect Found");
        }
    }
}

void EffectController::StartEffect(const EffectDoor& door) {
    for (const auto& effect : allEffects) {
        if (effect->effectType != door.effectType) continue;
        _currentEffect = effect;
        effect->EffectEnable();
    }
}

void EffectController::StopEffect() {
    // Does nothing before the first effect has been started.
    if (_currentEffect) _currentEffect->EffectDisable();
}

void EffectController::ResetControl() {
    for (const auto& effect : allEffects) effect->EffectDisable();
}

}  // namespace game
