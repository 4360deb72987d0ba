#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle anchored in its parent's. The node's local position is the anchored position: the offset of the pivot
/// from the anchors. Its world position on a screen canvas is in pixels. In assets, "anchor" sets both anchors, and
/// `"stretch": true` spreads them over the parent. A node without one passes its parent's rectangle on to its children.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};  // on top of the span between the anchors

    static void Describe(Fields<UiRect>& f);
    void OnLoaded(const Source& source);

    /// In the node's own space.
    Rect LocalRect() const;
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { node().SetLocalPosition(Vec3(position, 0)); }
    /// These work on screen and world canvases alike.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Rect ScreenRect() const;
    /// None where the rectangle has no area on the screen.
    std::optional<Vec2> TryScreenToLocal(Vec2 screenPoint) const;

    /// The point of the parent's rectangle from which the anchored position is measured.
    Vec2 AnchorIn(const Rect& parent) const { return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot); }

    void OnEnable() override;

private:
    // The short forms, which OnLoaded takes over.
    std::optional<Vec2> anchor_;
    bool stretch_ = false;
};

/// The rectangle that the node's children are anchored in, in its own space.
Rect ContainerRect(const Node& node);

/// Brings the places of the node and of all above it up to date. Drawing, the pointer and a rectangle's own calls do
/// this by themselves.
void SettleUi(Node& node);

}  // namespace engine
