#pragma once

#include <optional>
#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One primitive of a model, about its own origin. Model.h says what the fields mean.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Cone, Torus, Disc, Lathe, Prism, Star, Tube };

    Kind kind = Kind::Box;
    Vec3 size{1};
    std::vector<Vec3> points;
    float round = 0, depth = 0.1f, puff = 0, inner = 0.5f;
    Vec2 taper{1};
    Vec2 arc{0, 360};
    Vec2 slice{0, 1};
    int sides = 0, rings = 0;  // 0: from the size
    bool flat = false;

    Color color = kWhite;
    std::optional<Color> top;
    std::vector<Color> stripes, bands;

    /// The fields that load as they stand; the model reads the kind, the points and the colours.
    static void Describe(Fields<Shape>& f);

    /// `fineness` is how large it will be seen: 1 for its own size at close range. Far things get fewer triangles.
    Mesh Tessellate(float scale, float fineness) const;
};

}  // namespace engine
