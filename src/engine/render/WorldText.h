#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"

namespace engine {

/// Text centred on the node in its xy plane, read when looking along its forward.
class WorldText : public QuadRenderer {
public:
    std::string text;
    TextStyle style{.size = 0.5f};  // in world units
    float maxWidth = 0;             // longer text shrinks to fit; 0: no limit

    static void Describe(Fields<WorldText>& f);
    Bounds LocalBounds() const override;
    void Emit(DrawList& list, const Camera& camera) override;
};

}  // namespace engine
