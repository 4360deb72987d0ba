#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Control.h"

namespace engine {

/// Dips while it is pressed, and is dimmed while it is not interactable.
class Button : public Control {
public:
    /// How the canvas draws the button and all below it. The node itself is left alone, free to be tweened.
    struct Feedback {
        float scale = 1;
        float brightness = 1;
    };

    std::shared_ptr<AudioClip> sound;
    Event<> OnClick;

    static void Describe(Fields<Button>& f);

    bool IsPressed() const { return pressed_; }
    virtual Feedback CurrentFeedback() const;

    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnPointerClick() override;

private:
    bool pressed_ = false;
    double changedAt_ = -1;  // real time of the last press or release
};

class Toggle : public Button {
public:
    Ref<Node> onLook, offLook;  // shown by its state
    Event<bool> OnValueChanged;

    static void Describe(Fields<Toggle>& f);

    bool IsOn() const { return isOn_; }
    /// Raises OnValueChanged when the state changes.
    void SetOn(bool on);
    /// The same without the event.
    void SetOnSilently(bool on);

    void OnCreate() override { ShowState(); }
    void OnPointerClick() override;

protected:
    virtual void ShowState();

private:
    bool isOn_ = false;
};

}  // namespace engine
