#pragma once

#include <memory>

#include "engine/render/Model.h"
#include "engine/render/Shadows.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawList.h"

namespace engine {

class BakedChunk;
class Camera;
class Skeleton;
class VisibleSet;

/// Something in the world that is drawn while it runs and is in view.
class Renderer : public Component {
public:
    Color color = kWhite;  // multiplies what it draws

    static void Describe(Fields<Renderer>& f);

    /// Valid without a window, and while inactive.
    Bounds WorldBounds() const;
    virtual Bounds LocalBounds() const = 0;
    Tween TweenAlpha(float alpha, float seconds);

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

    /// Adds what it draws, if that is in view.
    virtual void Submit(VisibleSet& visible) = 0;

private:
    friend class RendererList;
    int slot_ = -1;
};

struct Material {
    /// Water that is more than 60 units across is the open sea, and reaches to the horizon.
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
    /// Null when there is nothing to draw.
    const Mesh* CurrentMesh(int detail = 0) const;
    /// From the mesh to the world, with the blend shape.
    Mat4 MeshMatrix() const;
    /// Solid, lit and without bones. A baker leaves any other piece to draw itself.
    bool CanMerge() const;

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;
    void Submit(VisibleSet& visible) override;

private:
    friend class MeshBaker;

    Vec3 BlendScale() const;
    void InvalidateChunk();

    std::shared_ptr<BakedChunk> chunk_;  // draws it, while it is baked
    Ref<Skeleton> skeleton_;
    Footing footing_;
};

/// A renderer of flat, blended quads from the atlas. All those in view are sorted and batched together.
class QuadRenderer : public Renderer {
public:
    /// Adds quads in world space.
    virtual void Emit(DrawList& list, const Camera& camera) = 0;
    void Submit(VisibleSet& visible) override;

protected:
    /// How finely to paint a picture that stands at this point. It goes by doubling, so that something that comes
    /// nearer is painted only a few times.
    static float PaintedPixelsPerUnit(const Camera& camera, Vec3 point);
};

}  // namespace engine
