#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite, sliced when it has a border; without one, a plain rectangle. A value "_SpriteRect" of its
/// material is kept at the sprite's place in the atlas: left, bottom, right, top.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    Fill fill = Fill::None;  // from the left, from the bottom, or clockwise from the top
    bool fillReversed = false;
    float fillAmount = 1;

    static void Describe(Fields<Image>& f);

    void SetNativeSize();
    void Emit(DrawList& list, float pixelsPerUnit) override;

private:
    Vec2 NativeSize() const override;
};

}  // namespace engine
