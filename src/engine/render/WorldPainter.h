#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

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
    /// Sends the set's meshes to the GPU without drawing them.
    void Upload(const VisibleSet& visible) const;

    /// What Paint would otherwise do the first time it draws each kind of thing, one piece of work a step: compile
    /// each program, then draw it in each state that Paint uses, into the bound framebuffer. The triangles have no
    /// area, so nothing is drawn. `speck` has the layout of the set's quads and three indices.
    std::vector<std::function<void()>> WarmUp(const GpuMesh& speck);

private:
    enum class Variant { Plain, Skinned, Water, Striped };
    /// The state of each kind of draw, set by one function so that the warm-up sets it alike.
    enum class Pass { Solid, Sky, Blended, Glass };

    struct MeshProgram {
        explicit MeshProgram(Variant variant);

        Program program;
        GLint matrices, tint, surface;
    };

    static void Begin(Pass pass);
    MeshProgram& MeshProgramFor(Variant variant);
    const Program& SkyProgram();
    const Program& CloudProgram();
    const Program& QuadProgram();
    void SetFrame(const Camera& camera, const Sky& sky, Color farSea);
    void PaintMesh(const MeshDraw& draw);
    void PaintSea(const MeshDraw& water, const Camera& camera);
    void PaintSky(const Sky& sky);
    void PaintBlended(const VisibleSet& visible, const GpuMesh& quads);
    void Draw(const Mesh& mesh) const;

    std::shared_ptr<void> context_;
    GpuMesh clouds_;  // then three indices of one corner: a triangle of no area, to draw a state with
    std::size_t cloudIndices_ = 0;
    GLuint frameBuffer_ = 0;
    bool frameSet_ = false;
    // Compiled when first needed, so that a first picture without the world waits for none of them.
    std::array<std::optional<MeshProgram>, 4> meshPrograms_;  // by variant
    std::optional<Program> skyProgram_, cloudProgram_, quadProgram_;
    Mesh dome_, sea_;
    Mesh speck_;  // three vertices in one place, to draw a state with
};

}  // namespace engine
