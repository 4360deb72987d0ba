/*
 * Shows and hides face effects by switching their nodes on and off; a blend effect turns its node
 * on first and then plays its clip, if one is set.
 */
#include "game/presentation/EffectItemBase.h"

namespace game {

void EffectItemBase::Describe(engine::Fields<EffectItemBase>& f) { f("effectType", &EffectItemBase::effectType); }

void MaskEffect::EffectEnable() { node().SetActive(true); }

void MaskEffect::EffectDisable() { node().SetActive(false); }

void BlendEffect::Describe(engine::Fields<BlendEffect>& f) {
    f.Base<EffectItemBase>()("blendAnim", &BlendEffect::blendAnim);
}

void BlendEffect::EffectEnable() {
    MaskEffect::EffectEnable();
    if (blendAnim) blendAnim->Play();
}

}  // namespace game
