#pragma once

#include <array>
#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/VisibleSet.h"

namespace engine {

class Sky;

/// Draws what a camera sees into the bound framebuffer.
class WorldPainter {
public:
    explicit WorldPainter(std::shared_ptr<void> context);
    WorldPainter(const WorldPainter&) = delete;
    ~WorldPainter();

    /// Beyond this there is nothing but haze.
    static float ViewRange(const Camera& camera);

    /// `quads` holds the set's quads.
    void Paint(const VisibleSet& visible, const GpuMesh& quads, const Camera& camera);

private:
    enum class Variant { Plain, Skinned, Water, Striped };

    struct MeshProgram {
        explicit MeshProgram(Variant variant);

        Program program;
        GLint matrices, tint, surface;
    };

    void SetFrame(const Camera& camera, const Sky& sky, Color farSea);
    void PaintMesh(const MeshDraw& draw);
    void PaintSea(const MeshDraw& water, const Camera& camera);
    void PaintSky(const Sky& sky);
    void PaintBlended(const VisibleSet& visible, const GpuMesh& quads);
    void Draw(const Mesh& mesh) const;

    std::shared_ptr<void> context_;
    GLuint frameBuffer_ = 0;
    std::array<std::optional<MeshProgram>, 4> meshPrograms_;  // by variant, compiled when first needed
    Program skyProgram_{"sky.vert", {"mesh.frag"}};
    Program cloudProgram_{"sky.vert", {"cloud.frag"}, "CLOUDS"};
    Program quadProgram_{"overlay.vert", {"overlay.glsl", "plain.frag"}, "WORLD"};
    Mesh dome_, clouds_, sea_;
};

}  // namespace engine
