#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points in world space, turned toward the camera.
class LineRenderer : public QuadRenderer {
public:
    std::vector<Vec3> points;
    float width = 0.04f;

    static void Describe(Fields<LineRenderer>& f);
    Bounds LocalBounds() const override;
    void Emit(DrawList& list, const Camera& camera) override;
    void Submit(VisibleSet& visible) override;
};

/// Draws a line over the world for this frame, or for `seconds` of game time. Only with --debug.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
/// Adds the lines that are due, and forgets those whose time is up.
void EmitDebugLines(DrawList& list, const Camera& camera);

}  // namespace engine
