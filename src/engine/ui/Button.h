#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Control.h"

namespace engine {

/// Dips while it is pressed, and is dimmed while it is not interactable.
class Button : public Control {
public:
    std::shared_ptr<AudioClip> sound;
    Event<> OnClick;

    static void Describe(Fields<Button>& f);
};

class Toggle : public Button {
public:
    Ref<Node> onLook, offLook;  // shown by its state
    Event<bool> OnValueChanged;

    static void Describe(Fields<Toggle>& f);

    bool IsOn() const;
    /// Raises OnValueChanged when the state changes.
    void SetOn(bool on);
};

}  // namespace engine
