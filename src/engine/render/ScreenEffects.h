#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// On the camera's node: full-screen passes over the picture of the world, before the UI. Each is a ShaderMaterial
/// whose file also sees what "shaders/effect.glsl" declares:
///
///     uniform sampler2D frame;             // the result of the pass before, at `uv`
///     float Distance(vec2 uv);             // of the world there, along the camera's forward
///     vec2 PreviousUv(vec2 uv);            // where that point was on the screen a frame ago
class ScreenEffects : public Component {
public:
    std::vector<ShaderMaterial> passes;

    static void Describe(Fields<ScreenEffects>& f) { f("passes", &ScreenEffects::passes); }
};

}  // namespace engine
