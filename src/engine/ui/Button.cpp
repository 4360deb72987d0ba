/*
 * A press or release only records its time; the canvas painter asks for the feedback while
 * drawing, and it is worked out from the time since then. A toggle adds a state on top of the
 * click and shows one of two nodes for it.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void Button::Describe(Fields<Button>& f) { f.Base<Control>()("sound", &Button::sound); }

Button::Feedback Button::CurrentFeedback() const {
    constexpr float kDip = 0.07f, kDimmed = 0.62f, kDownSeconds = 0.06f, kUpSeconds = 0.2f;
    const float elapsed = Time().realNow - changedAt_;
    // Held for 0.03 s, depth is 0.5 and the scale 0.965. On release OutBack overshoots 1, so depth
    // dips below 0 and the button briefly swells.
    const float depth =
        pressed_ ? Clamp01(elapsed / kDownSeconds) : 1 - Eased(Ease::OutBack, Clamp01(elapsed / kUpSeconds));
    return {1 - kDip * depth, interactable ? 1 : kDimmed};
}

void Button::OnPointerDown(Vec2) {
    pressed_ = true;
    changedAt_ = Time().realNow;
}

void Button::OnPointerUp(Vec2) {
    pressed_ = false;
    changedAt_ = Time().realNow;
}

void Button::OnPointerClick() {
    if (sound) PlaySound(sound);
    OnClick();
}

void Toggle::Describe(Fields<Toggle>& f) {
    f.Base<Button>()("onLook", &Toggle::onLook)("offLook", &Toggle::offLook)("isOn", &Toggle::isOn_);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnSilently(on);
    OnValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnPointerClick() {
    // Flipped first, so that OnClick listeners already read the new state.
    SetOn(!isOn_);
    Button::OnPointerClick();
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(isOn_);
    if (offLook) offLook->SetActive(!isOn_);
}

}  // namespace engine
