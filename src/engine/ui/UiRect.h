#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle anchored in its parent's. The node's local position is the anchored position: the offset of the pivot
/// from the anchors. Its world position on a screen canvas is in pixels. In assets, "anchor" sets both anchors, and
/// `"stretch": true` spreads them over the parent.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};  // on top of the span between the anchors

    static void Describe(Fields<UiRect>& f);

    /// In the node's own space.
    Rect LocalRect() const;
    Vec2 AnchoredPosition() const { return node().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { node().SetLocalPosition(Vec3(position, 0)); }
    /// These work on screen and world canvases alike.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Rect ScreenRect() const;
};

}  // namespace engine
