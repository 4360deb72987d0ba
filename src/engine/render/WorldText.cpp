/*
 * Lays out a string centred on its node, shrinks it evenly when it is wider than allowed, and adds
 * it to the draw list.
 */
#include "engine/render/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void WorldText::Describe(Fields<WorldText>& f) {
    f.Base<Renderer>()("text", &WorldText::text)("style", &WorldText::style)("maxWidth", &WorldText::maxWidth);
}

Bounds WorldText::LocalBounds() const {
    // Generous, and far cheaper than laying the text out: no character is wider than the size.
    const float widest = style.size * static_cast<float>(text.size());
    const auto lines = static_cast<float>(1 + std::ranges::count(text, '\n'));
    // Half extents: 0.75 of the size per line means 1.5 in full. Six characters, newline included,
    // at size 0.5 give 1.5 by 0.75.
    return {Vec3(0), {(maxWidth > 0 ? std::min(widest, maxWidth) : widest) / 2, style.size * lines * 0.75f, 0}};
}

void WorldText::Emit(DrawList& list, const Camera& camera) {
    if (text.empty()) return;
    const Vec2 size = MeasureText(text, style);
    const float fit = maxWidth > 0 && size.x > maxWidth ? maxWidth / size.x : 1;
    const Mat4 transform = glm::scale(node().WorldMatrix(), Vec3(fit));
    // Measured after the scaling, so shrunk text asks for fewer pixels.
    const float pixelsPerUnit = PaintedPixelsPerUnit(camera, node().Position()) * glm::length(Vec3(transform[1]));
    EmitText(list, text, style, {{-size.x / 2, -size.y / 2, size.x, size.y}, false, transform, pixelsPerUnit, color});
}

}  // namespace engine
