/*
 * Advances a shader value each frame to sweep light over a pressable button.
 */
#include "widgets/RewardedButton.h"

namespace widgets {

void ShineEffect::OnCreate() {
    _graphic = node().Get<engine::Graphic>();
    _graphic->material = engine::ShaderMaterial{"shine"};
    SetLocation(0);
}

void ShineEffect::SetLocation(float location) {
    _location = location;
    _graphic->material.value().values["_Location"] = engine::Vec4(location);
}

void RewardedButton::OnUpdate() {
    GenericButton::OnUpdate();
    if (!_shine) return;
    // fract wraps 1.01 to 0.01, so the sweep repeats; otherwise the band is parked at 0.
    _shine->SetLocation(interactable ? glm::fract(_shine->Location() + ShinyEffectSpeed * engine::Time().delta) : 0);
}

}  // namespace widgets
