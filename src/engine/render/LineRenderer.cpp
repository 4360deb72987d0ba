/*
 * Draws lines as flat quads turned toward the camera, one for each stretch between two points.
 * LineRenderer and the debug lines both go through EmitRibbon. Debug lines wait in one shared
 * list, which is rid of finished ones whenever it is fetched, for adding as well as for drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/VisibleSet.h"
#include "engine/scene/App.h"

namespace engine {
namespace {

struct DebugLine {
    Vec3 from, to;
    Color color;
    double until;
    std::int64_t frame;

    // With 0 seconds, `until` is already reached when the line is added, so the frame test is what
    // keeps it: added in frame 7, it can go from frame 8 on.
    bool IsOver() const { return Time().frame > frame && Time().now >= until; }
};

std::vector<DebugLine>& LiveDebugLines() {
    auto& lines = Shared<std::vector<DebugLine>>();
    std::erase_if(lines, [](const DebugLine& line) { return line.IsOver(); });
    return lines;
}

void EmitRibbon(DrawList& list, const Camera& camera, Vec3 from, Vec3 to, float width, Color color) {
    // Thinner than a pixel, it would break up into dots.
    const float distance = glm::distance(from, camera.node().Position());
    // The size of a pixel in world units, as far away as `from` is: at 50 pixels a unit it is
    // 0.02, and a width of 0.01 is raised to that.
    const float pixel = 1 / camera.PixelsPerUnit(camera.node().Position() + camera.node().Forward() * distance);
    // At right angles to both the line and the ray from the camera, so that the quad shows its
    // broad side.
    const Vec3 side = Normalized(glm::cross(to - from, from - camera.node().Position())) * std::max(width, pixel) / 2.f;
    list.AddQuad({from - side, from + side, to + side, to - side}, SharedAtlas().White(),
                 DrawList::Premultiplied(color));
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f.Base<Renderer>()("points", &LineRenderer::points)("width", &LineRenderer::width);
}

Bounds LineRenderer::LocalBounds() const {
    if (points.empty()) return {};
    // Starting from the first point, not from an empty box, keeps the node's own origin out of the
    // bounds.
    Bounds bounds{node().PointToLocal(points[0])};
    for (Vec3 point : points) bounds = bounds.Union({node().PointToLocal(point), Vec3(width)});
    return bounds;
}

void LineRenderer::Submit(VisibleSet& visible) {
    if (points.size() < 2) return;
    // The points move without the node, so the list has to measure the line again.
    OnMoved();
    QuadRenderer::Submit(visible);
}

void LineRenderer::Emit(DrawList& list, const Camera& camera) {
    for (std::size_t i = 1; i < points.size(); ++i) EmitRibbon(list, camera, points[i - 1], points[i], width, color);
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    if (IsDebug()) LiveDebugLines().push_back({from, to, color, Time().now + seconds, Time().frame});
}

void EmitDebugLines(DrawList& list, const Camera& camera) {
    for (const DebugLine& line : LiveDebugLines()) EmitRibbon(list, camera, line.from, line.to, 0.03f, line.color);
}

}  // namespace engine
