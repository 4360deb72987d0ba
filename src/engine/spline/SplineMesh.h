#pragma once

#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"

namespace engine {

/// Gives the MeshRenderer on its node a mesh along a spline, at creation and at each Rebuild. Copies of one template
/// that stand in the same way on their splines share the mesh that the first of them built, as long as one of them
/// lives; a Rebuild gives a copy a mesh of its own.
class SplineMesh : public Component {
public:
    /// A cross-section pulled along the curve.
    struct Strip {
        std::vector<Vec2> profile;  // (right, up), from left to right over the top
        std::vector<Color> colors;  // taken in turn, one a segment
        bool mirror = false;
        bool smooth = false;

        static void Describe(Fields<Strip>& f);
    };

    /// A model repeated along the curve.
    struct Row {
        std::shared_ptr<Model> model;
        float spacing = 2;
        Vec2 offset{0};  // (right, up)
        bool mirror = false;

        static void Describe(Fields<Row>& f);
    };

    Ref<Spline> spline;  // none: the nearest among the parents
    std::vector<Strip> strips;
    std::vector<Row> rows;
    float segmentLength = 2;
    int segmentCount = 0;  // above 0, it overrides the length
    Vec2 range{0, 1};      // the percents between which it lies

    static void Describe(Fields<SplineMesh>& f);

    void Rebuild();
    void OnCreate() override;

private:
    std::vector<Mat4> Frames(const Spline& curve, int count, float shift) const;
    /// Everything its mesh is made from, in terms that do not change as the spline's node is moved and turned about
    /// the world's up; empty when the mesh cannot be shared.
    std::vector<float> ShapeKey() const;

    bool shared_ = false;  // its renderer's mesh is another copy's too, and never changed
};

}  // namespace engine
