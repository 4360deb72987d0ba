#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

/// Takes the pointer events of the graphics on its node and below. They arrive before the frame's steps, whatever the
/// time scale. Positions are on the screen.
class Control : public Component {
public:
    bool interactable = true;

    static void Describe(Fields<Control>& f);

    /// Running, interactable, and under no canvas group that is not, or that is invisible.
    bool IsUsable() const;

    /// Whether it takes over a drag that began on a control inside it.
    virtual bool WantsDrags() const { return false; }

    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// Pressed and released on this control.
    virtual void OnPointerClick() {}
};

}  // namespace engine
