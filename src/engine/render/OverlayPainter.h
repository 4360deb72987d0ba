#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

    /// The fragment shaders in "shaders/" that graphics of the UI name in their materials.
    static constexpr std::array<std::string_view, 3> kMaterials{"gradientBar", "shine", "unlockFill"};

    void Paint(const DrawList& list, glm::ivec2 size);
    /// As WorldPainter::WarmUp, for the plain program and each of kMaterials. `speck` has the layout of a DrawList and
    /// three indices.
    std::vector<std::function<void()>> WarmUp(const GpuMesh& speck, glm::ivec2 size);
    /// The frame and its depth must be bound to their texture units.
    void PaintEffect(const ShaderMaterial& effect, glm::ivec2 size, const Camera& camera, const Mat4& toPreviousFrame);

private:
    static void Begin();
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
