#pragma once

#include <memory>

#include "engine/core/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A few primitives with vertex colours, merged to one mesh when first asked for. In assets:
///
///     { "palette": { "shirt": "#ff5fa2" },
///       "parts": [
///         { "shape": "box", "size": [1, 0.4, 1], "round": 0.1, "at": [0, 0.2, 0], "color": "shirt" },
///         { "shape": "sphere", "size": 0.2, "at": [0.3, 0.6, 0], "mirror": true, "color": "#ffffff", "glow": 1 },
///         { "model": "models/hats#Cap", "at": [0, 1, 0], "turn": [0, 20, 0], "bone": "Head" } ] }
///
/// Shapes are box, sphere, capsule, cylinder, cone, torus, lathe, prism and disc; each fills "size" about "at". An
/// included model takes the palette of the one that includes it, over its own. A part with a "bone" is placed where it
/// stands in the Skeleton's rest pose and follows that bone; "mirror" adds its twin across x, on the opposite bone.
class Model {
public:
    void LoadFrom(const Source& source);

    /// Detail 0 is the full mesh; higher is coarser, for far away.
    const std::shared_ptr<Mesh>& GetMesh(int detail = 0) const;
};

}  // namespace engine
