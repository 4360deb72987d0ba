#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;

/// The root of a tree of UI, drawn in hierarchy order. A screen canvas fills the window, scaled so that at least
/// `referenceSize` units fit; a world canvas stands where its node does, and is read when looking along its forward.
class Canvas : public Component {
public:
    bool world = false;
    Vec2 referenceSize{1080, 1920};
    int sortOrder = 0;  // higher lies on top

    static void Describe(Fields<Canvas>& f);

    /// Pixels to a unit of a screen canvas.
    float Scale() const;
};

/// Fades and disables everything below it. Groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Fields<CanvasGroup>& f);

    /// Sets all three.
    void SetShown(bool shown);
    Tween TweenAlpha(float to, float seconds);
};

/// Clips everything below it, drawing and pointer alike, to its rectangle.
class Mask : public Component {};

/// The topmost UI node that takes the pointer at this screen point.
Node* UiNodeAt(Vec2 screenPoint);

/// Adds every canvas in pixels: the world's, projected through the camera, then the screen's, then the console.
void EmitUi(DrawList& list, const Camera* camera);

}  // namespace engine
