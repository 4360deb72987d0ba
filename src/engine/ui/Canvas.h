#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;

/// The root of a tree of UI, drawn in hierarchy order. A screen canvas fills the window, scaled so that at least
/// `referenceSize` units fit; a world canvas stands where its node does, and is read when looking along its forward.
/// A canvas inside another is a root of its own.
class Canvas : public Component {
public:
    bool world = false;
    Vec2 referenceSize{1080, 1920};
    int sortOrder = 0;  // higher lies on top

    static void Describe(Fields<Canvas>& f);

    /// Pixels to a unit of a screen canvas.
    float Scale() const;
    /// Puts a screen canvas's node in the middle of the screen, at its scale.
    void Place();
    /// Takes world space to pixels, after a division by w. None for a world canvas without a camera.
    std::optional<Mat4> WorldToPixels(const Camera* camera) const;

    void OnCreate() override;
};

/// Fades and disables everything below it. Groups multiply. At alpha 0 nothing below it takes the pointer.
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

/// What the canvas groups on a node and above it add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Of no group for a null node.
    static GroupState Of(const Node* node);
    void Include(const CanvasGroup& group);
};

/// Clips everything below it, drawing and pointer alike, to its rectangle.
class Mask : public Component {};

/// The topmost UI node that takes the pointer at this screen point.
Node* UiNodeAt(Vec2 screenPoint);

/// Adds every canvas in pixels: the world's, projected through the camera, then the screen's, then the console.
void EmitUi(DrawList& list, const Camera* camera);

}  // namespace engine
