/*
 * Outlines a graphic by placing four offset, darkened copies of its mesh beneath it. Modify grows
 * the list in place: a quad of 4 vertices and 6 indices ends as 20 and 30, with the untouched copy
 * last and so drawn on top.
 */
#include "widgets/UIOutline.h"

namespace widgets {

void UIOutline::Describe(engine::Fields<UIOutline>& f) {
    f("effectDistance", &UIOutline::_effectDistance)("useGraphicAlpha", &UIOutline::useGraphicAlpha);
}

void UIOutline::SetEffectDistance(engine::Vec2 distance) {
    _effectDistance = glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance);
}

void UIOutline::Modify(engine::DrawList& list) {
    // Alpha is the top byte; masking with it blackens a colour but keeps its opacity.
    constexpr std::uint32_t kAlphaBits = 0xff000000;
    const auto vertexCount = static_cast<std::uint32_t>(list.vertices.size());
    const std::size_t indexCount = list.indices.size();
    // Each pass appends a copy of the last one, and turns that one into a shadow.
    for (const engine::Vec2 side :
         {engine::Vec2(1, 1), engine::Vec2(1, -1), engine::Vec2(-1, 1), engine::Vec2(-1, -1)}) {
        for (std::size_t i = list.vertices.size() - vertexCount, end = list.vertices.size(); i < end; ++i) {
            list.vertices.push_back(list.vertices[i]);
            // Taken after push_back, which may reallocate and invalidate earlier references.
            engine::DrawList::Vertex& shadow = list.vertices[i];
            shadow.position += engine::Vec3(side * _effectDistance, 0);
            shadow.color = useGraphicAlpha ? shadow.color & kAlphaBits : kAlphaBits;
        }
        for (std::size_t i = list.indices.size() - indexCount, end = list.indices.size(); i < end; ++i) {
            // Shifts the copied indices on to the copied vertices.
            list.indices.push_back(list.indices[i] + vertexCount);
        }
    }
}

}  // namespace widgets
