#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A picture in the node's xy plane, seen the right way round when looking along its forward.
class SpriteRenderer : public QuadRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Vec2 size{1};  // the picture is fitted inside
    bool billboard = false;
    bool additive = false;
    float setBack = 0;  // how far it is moved away from the camera, to lie behind what it surrounds

    static void Describe(Fields<SpriteRenderer>& f);
    Bounds LocalBounds() const override;
    void Emit(DrawList& list, const Camera& camera) override;
};

}  // namespace engine
