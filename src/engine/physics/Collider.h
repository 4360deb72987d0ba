#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A volume on its node's layer, while it runs.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    Shape shape = Shape::Box;
    bool isTrigger = true;  // otherwise rigid bodies bounce off it

    static void Describe(Fields<Collider>& f);

    /// "center" and "size" in assets, in the node's space. A sphere or an upright capsule fills the size.
    Vec3 Center() const;
    Vec3 Size() const;
    void SetVolume(Vec3 center, Vec3 size);
    Bounds WorldBounds() const;
};

}  // namespace engine
