#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/ui/Atlas.h"

namespace engine {

/// A fragment shader, "shaders/<shader>.frag" in the assets, with values for its vec4 uniforms. A number goes in x.
/// The file is GLSL ES 3.00 that follows "shaders/overlay.glsl", which declares:
///
///     in vec2 uv, local; in vec4 color;   // as in DrawList::Vertex
///     uniform sampler2D atlas;            // premultiplied; the plain shader is texture(atlas, uv) * color
///     uniform float time;                 // real seconds
///     uniform vec2 screenSize;            // pixels
///     vec3 Backdrop(vec2 offset);         // the frame drawn so far, this many pixels from here; costs a copy
///     out vec4 fragColor;                 // premultiplied
struct ShaderMaterial {
    std::string shader;
    std::map<std::string, Vec4, std::less<>> values;

    static void Describe(Fields<ShaderMaterial>& f);
};

/// Blended triangles textured from the atlas, in the order they are drawn: in pixels for the screen, in world space
/// for the world.
struct DrawList {
    struct Vertex {
        Vec3 position{0};
        Vec2 uv{0};                        // in the atlas
        Vec2 local{0};                     // 0..1 across the graphic, for materials
        std::uint32_t color = 0xffffffff;  // premultiplied; alpha 0 with a colour adds light
    };

    /// A run of indices with the same state.
    struct Batch {
        std::uint32_t firstIndex = 0;
        const ShaderMaterial* material = nullptr;  // null: texture times colour
        std::optional<Rect> clip;                  // pixels
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches{{}};

    static std::uint32_t Premultiplied(Color color, bool additive = false) {
        return Color{color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a}.Packed();
    }

    /// Keeps the memory.
    void Clear();
    /// For what is added next.
    void SetState(const ShaderMaterial* material, std::optional<Rect> clip);
    /// Corners: lower left, lower right, upper right, upper left.
    void AddQuad(const std::array<Vec3, 4>& corners, const AtlasRegion& region, std::uint32_t color);
};

}  // namespace engine
