#pragma once

#include <memory>
#include <optional>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Something drawn in the rectangle of its node.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = true;
    std::optional<ShaderMaterial> material;

    static void Describe(Fields<Graphic>& f);

    /// Added to the node when it has none.
    UiRect& rect() const;
    Tween TweenAlpha(float to, float seconds);
    Tween TweenColor(Color to, float seconds);

    /// Adds triangles in the node's own space, in `color`. The canvas places and fades them.
    virtual void Emit(DrawList& list, float pixelsPerUnit) = 0;

    void OnCreate() override { rect(); }

protected:
    /// Of the rectangle that it adds.
    virtual Vec2 NativeSize() const { return Vec2(0); }

private:
    mutable Ref<UiRect> rect_;
};

/// Changes the triangles of the graphic on its node before they are drawn.
class MeshEffect : public Component {
public:
    /// The list holds that graphic alone, in the node's own space.
    virtual void Modify(DrawList& list) = 0;
};

}  // namespace engine
