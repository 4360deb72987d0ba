/*
 * Sorts meshes by position into cells and merges the pieces of a cell into one mesh per detail.
 * Add and Remove merely edit a chunk's list and mark its meshes as out of date; Merged rebuilds
 * one when asked for it. The link goes both ways, so a piece that leaves a chunk must also have
 * its `chunk_` reset.
 */
#include "engine/render/MeshBaker.h"

namespace engine {

const Mesh& BakedChunk::Merged(int detail) {
    Mesh& mesh = meshes_[detail];
    if (current_[detail]) return mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const Ref<MeshRenderer>& piece : pieces) {
        // A piece passed over here stays in the list, and a later rebuild can take it in again.
        if (!piece || !piece->IsRunning() || !piece->CanMerge()) continue;
        mesh.Append(*piece->CurrentMesh(detail), piece->MeshMatrix(), piece->color * piece->material.color);
    }
    mesh.Changed();
    current_[detail] = true;
    return mesh;
}

void MeshBaker::Describe(Fields<MeshBaker>& f) { f("castsShadow", &MeshBaker::castsShadow); }

void MeshBaker::Clear() {
    for (const auto& [cell, chunk] : chunks_) {
        for (const Ref<MeshRenderer>& piece : chunk->pieces) {
            if (piece) piece->chunk_.reset();
        }
    }
    chunks_.clear();
}

void MeshBaker::Add(std::span<const Ref<Node>> pieces) {
    constexpr float kCellSize = 12;
    for (const Ref<Node>& piece : pieces) {
        MeshRenderer* renderer = piece ? piece->Get<MeshRenderer>() : nullptr;
        // A piece belongs to one chunk at a time, so adding it twice, or to a second baker,
        // changes nothing.
        if (!renderer || renderer->chunk_) continue;
        // Cells are centred on the axes, along which things tend to be laid out.
        const Vec3 cell = glm::round(piece->Position() / kCellSize);
        // An x from -5 to 5 lands in cell 0, while 7 / 12 = 0.58 rounds to cell 1.
        std::shared_ptr<BakedChunk>& chunk = chunks_[{ToInt(cell.x), ToInt(cell.y), ToInt(cell.z)}];
        if (!chunk) chunk = std::make_shared<BakedChunk>();
        // Holds for the whole chunk, including pieces added earlier under another setting.
        chunk->castsShadow = castsShadow;
        chunk->pieces.emplace_back(renderer);
        chunk->Invalidate();
        renderer->chunk_ = chunk;
    }
}

void MeshBaker::Remove(Ref<Node> piece) {
    MeshRenderer* renderer = piece ? piece->Get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    for (const auto& [cell, chunk] : chunks_) {
        // A piece of another baker matches no chunk here and keeps its link.
        if (chunk != renderer->chunk_) continue;
        std::erase(chunk->pieces, Ref<MeshRenderer>(renderer));
        chunk->Invalidate();
        renderer->chunk_.reset();
    }
}

int MeshBaker::PieceCount() const {
    std::size_t count = 0;
    for (const auto& [cell, chunk] : chunks_) count += chunk->pieces.size();
    return static_cast<int>(count);
}

}  // namespace engine
