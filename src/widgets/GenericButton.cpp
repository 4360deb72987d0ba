/*
 * Eases a button or toggle to a smaller scale while it is pressed and picks its sprite by state.
 * OnCreate records the node's scale and sprite as the resting look, which the later steps build
 * on. OnUpdate then moves the scale factor and refreshes the sprite each frame.
 */
#include "widgets/GenericButton.h"

namespace widgets {

template <class Pressable>
void Squashing<Pressable>::Describe(engine::Fields<Squashing>& f) {
    f.template Base<Pressable>()("disabledSprite", &Squashing::disabledSprite);
}

template <class Pressable>
void Squashing<Pressable>::OnCreate() {
    _scale = this->node().LocalScale();
    _image = this->node().template Get<engine::Image>();
    if (_image) _sprite = _image->sprite;
    _shownSprite = _sprite.get();
    Pressable::OnCreate();
}

template <class Pressable>
void Squashing<Pressable>::OnEnable() {
    ShowSprite();
}

template <class Pressable>
void Squashing<Pressable>::OnUpdate() {
    constexpr float kRate = 20;  // a second
    const float target = this->IsPressed() && this->interactable ? PressScaleFactor : 1;
    const float factor = engine::Lerp(_factor, target, kRate * engine::Time().delta);
    // Easing only creeps toward its target, so the last bit is snapped. Once the factor is exactly
    // 1, SetFactor stops writing the scale.
    SetFactor(std::abs(factor - target) < 1e-4f ? target : factor);
    ShowSprite();
}

template <class Pressable>
void Squashing<Pressable>::OnDisable() {
    // Reset at once and not eased, so that the node is not left shrunk.
    SetFactor(1);
}

template <class Pressable>
void Squashing<Pressable>::SetFactor(float factor) {
    // At rest the scale is left alone, so that the node can be tweened.
    if (std::exchange(_factor, factor) != factor) this->node().SetLocalScale(_scale * factor);
}

template <class Pressable>
void Squashing<Pressable>::ShowSprite() {
    const auto& wanted = !this->interactable && disabledSprite ? disabledSprite : EnabledSprite();
    // Compares with the sprite last set here, not the one in the image, so a sprite assigned
    // elsewhere stays until the wanted one changes.
    if (_image && std::exchange(_shownSprite, wanted.get()) != wanted.get()) _image->sprite = wanted;
}

// The member definitions live in this source file, so each further Pressable type needs its own
// instantiation here to link.
template class Squashing<engine::Button>;
template class Squashing<engine::Toggle>;

void ImageToggle::Describe(engine::Fields<ImageToggle>& f) {
    f.Base<Squashing>()("selectedSprite", &ImageToggle::selectedSprite);
}

const std::shared_ptr<engine::Sprite>& ImageToggle::EnabledSprite() const {
    return IsOn() ? selectedSprite : Squashing::EnabledSprite();
}

void ImageToggle::ShowState() {
    Squashing::ShowState();
    // Shows the new state's sprite right away, without waiting for the next OnUpdate.
    ShowSprite();
}

}  // namespace widgets
