#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws many still meshes as a few merged ones, from which single pieces can be taken out.
class MeshBaker : public Component {
public:
    bool castsShadow = false;

    static void Describe(Fields<MeshBaker>& f);

    /// Drops every piece; those that still exist draw themselves again.
    void Clear();
    /// Takes over the drawing of the MeshRenderer on each node, where it stands now.
    void Add(std::span<const Ref<Node>> pieces);
    /// Does nothing for a node that is not a piece.
    void Remove(Ref<Node> piece);
    int PieceCount() const;
};

}  // namespace engine
