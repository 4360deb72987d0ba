/*
 * Casts rays from the main camera through the path's points and joins the resulting world
 * positions with debug lines.
 */
#include "widgets/DebugPath.h"

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"

namespace widgets {

void DrawDebugPath(const engine::UiRect& space, std::span<const engine::Vec2> points, engine::Color color) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || points.size() < 2) return;
    const engine::Vec3 facing = camera->node().Forward();
    const auto inWorld = [&](engine::Vec2 local) {
        const engine::Ray ray = camera->ScreenToRay(space.LocalToScreen(local));
        // Dividing by the dot product advances each ray equally far along the view direction,
        // however oblique it is. A ray 60 degrees off axis has a dot product of 0.5 and is
        // followed twice as far.
        return ray.origin + ray.direction * (camera->nearPlane * 1.1f / glm::dot(ray.direction, facing));
    };
    engine::Vec3 from = inWorld(points[0]);
    for (const engine::Vec2 point : points.subspan(1)) {
        const engine::Vec3 to = inWorld(point);
        engine::DrawDebugLine(from, to, color);
        from = to;
    }
}

}  // namespace widgets
