/*
 * Gathers quads into shared vertex and index lists, split into batches where the material or clip
 * changes. Clear leaves one plain batch, so SetState has a last one to compare with.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Fields.h"

namespace engine {

void ShaderMaterial::Describe(Fields<ShaderMaterial>& f) {
    f("shader", &ShaderMaterial::shader)("values", &ShaderMaterial::values);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.assign(1, {});
}

void DrawList::SetState(const ShaderMaterial* material, std::optional<Rect> clip) {
    if (batches.back().material == material && batches.back().clip == clip) return;
    const auto first = static_cast<std::uint32_t>(indices.size());
    // A batch that got no indices is dropped, so going from A to B and back with nothing added
    // carries on in A.
    if (batches.back().firstIndex == first) batches.pop_back();
    if (batches.empty() || batches.back().material != material || batches.back().clip != clip) {
        batches.push_back({first, material, clip});
    }
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const AtlasRegion& region, std::uint32_t color) {
    constexpr Vec2 kLocal[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({corners[i], glm::mix(region.lowerLeft, region.upperRight, kLocal[i]), kLocal[i], color});
    }
    // The second quad's vertices start at 4, so it gets 4, 5, 6, 4, 6, 7.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace engine
