#pragma once

#include <array>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 matrix{1};
    Color color = kWhite;
    Material::Surface surface = Material::Surface::Lit;
    Vec2 textureOffset{0};
    const Skeleton* skeleton = nullptr;
    Bounds bounds;                   // in the world
    const Footing* owner = nullptr;  // tells a caster its own mesh; null for merged ones, which take no shadows
    float distance = 0;
};

/// What one camera sees in one frame, in drawing order. It keeps its memory from frame to frame, and needs no window.
class VisibleSet {
public:
    /// A see-through mesh, to be drawn when the quads before this index have been.
    struct Glass {
        MeshDraw draw;
        std::uint32_t quadIndex;
    };

    std::vector<MeshDraw> solid;  // nearest first, water last
    std::vector<Glass> glass;     // furthest first
    DrawList quads;               // shadows, then the rest, furthest first

    /// Finds the meshes and quad renderers within `range` of the camera.
    void Collect(const Camera& camera, float range);
    /// Fills `quads` and `glass`. Call it again when the atlas has started anew.
    void EmitQuads(const Camera& camera);

    // For renderers, during Collect.
    bool Sees(const Bounds& bounds) const;
    int DetailFor(const Bounds& bounds, float scale) const;
    void AddMesh(MeshDraw draw);
    void AddChunk(BakedChunk& chunk, int detail);
    void AddQuads(QuadRenderer& renderer, Vec3 center);
    void AddCaster(ShadowCaster caster);

private:
    struct Blended {
        float depth;
        std::uint32_t order;
        QuadRenderer* renderer;  // null: `draw`
        MeshDraw draw;
    };

    float DistanceTo(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - eye_, depthAxis_); }

    Vec3 eye_{0}, depthAxis_{0};
    std::array<Vec4, 4> sidePlanes_{};
    float range_ = 0;
    float pixelsAtOneUnit_ = 0;  // covered by a unit at a distance of one
    std::uint32_t order_ = 0;    // of the renderer that is submitting
    std::vector<Blended> blended_;
    std::vector<std::pair<BakedChunk*, int>> chunks_;
    std::vector<ShadowCaster> casters_;
};

}  // namespace engine
