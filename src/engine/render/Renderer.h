#pragma once

#include <memory>

#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Camera;

/// Something in the world that is drawn while it runs and is in view.
class Renderer : public Component {
public:
    Color color = kWhite;  // multiplies what it draws

    static void Describe(Fields<Renderer>& f);

    /// Valid without a window, and while inactive.
    Bounds WorldBounds() const;
    virtual Bounds LocalBounds() const = 0;
    Tween TweenAlpha(float alpha, float seconds);
};

struct Material {
    enum class Surface { Lit, Unlit, Transparent, Water, Striped };

    Surface surface = Surface::Lit;
    Color color = kWhite;
    Vec2 textureOffset{0};  // scrolls the pattern of Water and Striped

    static void Describe(Fields<Material>& f);
};

/// Draws a model, or a mesh made at run time. Parts with a bone follow the nearest Skeleton among the parents.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Model> model;
    std::shared_ptr<Mesh> mesh;  // used in place of the model; not described
    Material material;
    bool castsShadow = false;
    /// The blend shape, 0..100: from `shapeScale` times its size at 0, about its origin, to full size at 100.
    float shapeWeight = 100;
    Vec3 shapeScale{0.3f};

    static void Describe(Fields<MeshRenderer>& f);
    Bounds LocalBounds() const override;
};

/// A renderer of flat, blended quads from the atlas. All those in view are sorted and batched together.
class QuadRenderer : public Renderer {
public:
    /// Adds quads in world space.
    virtual void Emit(DrawList& list, const Camera& camera) = 0;
};

}  // namespace engine
