#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Gl.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Camera;

/// Draws in pixels over the bound framebuffer: the UI, and full-screen effects.
class OverlayPainter {
public:
    explicit OverlayPainter(const std::shared_ptr<void>& context);

    /// Empty buffers with the layout of a DrawList.
    static GpuMesh ListBuffers(const std::shared_ptr<void>& context);

    void Paint(const DrawList& list, glm::ivec2 size);
    /// The frame and its depth must be bound to their texture units.
    void PaintEffect(const ShaderMaterial& effect, glm::ivec2 size, const Camera& camera, const Mat4& toPreviousFrame);

private:
    /// A shader that does not compile gives one error line, and null from then on.
    const Program* Find(const std::string& shader, bool isEffect);
    void Use(const Program& program, const ShaderMaterial* material, glm::ivec2 size);
    void CopyBackdrop(glm::ivec2 size);

    GpuMesh buffers_;
    DrawList fullScreen_;
    Program plain_{"overlay.vert", {"overlay.glsl", "plain.frag"}};
    std::map<std::string, std::optional<Program>, std::less<>> programs_;
    std::optional<Texture> backdrop_;
};

}  // namespace engine
