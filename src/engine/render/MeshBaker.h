#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/render/Renderer.h"

namespace engine {

/// The pieces of one cell of space. They are merged when first drawn, and again after one of them has changed.
class BakedChunk {
public:
    std::vector<Ref<MeshRenderer>> pieces;
    bool castsShadow = false;

    void Invalidate() { current_ = {}; }
    const Mesh& Merged(int detail);

private:
    std::array<Mesh, Model::kDetailCount> meshes_;
    std::array<bool, Model::kDetailCount> current_{};
};

/// Draws many still meshes as a few merged ones, from which single pieces can be taken out.
class MeshBaker : public Component {
public:
    bool castsShadow = false;

    static void Describe(Fields<MeshBaker>& f);

    /// Drops every piece; those that still exist draw themselves again.
    void Clear();
    /// Takes over the drawing of the MeshRenderer on each node. A piece that is switched off is not drawn.
    void Add(std::span<const Ref<Node>> pieces);
    /// The piece draws itself again, for as long as it is active. Does nothing for a node that is not a piece.
    void Remove(Ref<Node> piece);
    int PieceCount() const;

    void OnDestroy() override { Clear(); }

private:
    std::map<std::array<int, 3>, std::shared_ptr<BakedChunk>> chunks_;
};

}  // namespace engine
