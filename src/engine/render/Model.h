#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Source.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

struct PlacedShape;

/// A few primitives with vertex colours, merged to one mesh when first asked for. In assets:
///
///     { "palette": { "shirt": "#ff5fa2" },
///       "parts": [
///         { "shape": "box", "size": [1, 0.4, 1], "round": 0.1, "at": [0, 0.2, 0], "color": "shirt" },
///         { "shape": "sphere", "size": 0.2, "at": [0.3, 0.6, 0], "mirror": true, "color": "#ffffff", "glow": 1 },
///         { "model": "models/hats#Cap", "at": [0, 1, 0], "turn": [0, 20, 0], "bone": "Head" } ] }
///
/// A model is itself a part, and a part is a "shape", another "model" by name, a group of "parts", or the last two
/// together. Any part takes:
///   "at", "turn", "scale"  its place, Euler angles and scale within its group
///   "color"      "#rrggbb[aa]" or a palette name; a group hands it down to the parts that have none
///   "glow"       0..1, how far it ignores the light; handed down
///   "bone"       it stands as in the Skeleton's rest pose, and follows that bone; handed down
///   "palette"    names -> colours or other names; the outer palette wins, so that an included model can be recoloured
///   "fine"       true: left out far away
///   "row"        [count, [dx, dy, dz]]: copies, each a step further
///   "ring"       count, or [count, axis "x"|"y"|"z", degrees a step]: copies turned about the group's origin
///   "mirror"     true: adds the twin of all these across x, on the opposite bone
///   "colors"     a list that the copies of a row or ring take in turn, in place of "color"
///
/// A shape fills the box "size" (one number or three; default 1) about "at". Triangles are given for n sides.
///   box          "round": radius of the edges (12; 44 rounded; 108 with a radius from 0.12, or "rings": 2)
///   sphere       (n * (n - 2))
///   capsule      upright (n * n)
///   cylinder     upright; "round" bevels its rims (4n; 8n)
///   cone         point up (2n)
///   torus        lying flat; the height of its size is the thickness of the tube (8n to 12n)
///   disc         flat, facing +z, one-sided (n): eyes, spots, labels
///   lathe        "points": [[radius, y], ...] from bottom to top, turned about y; smooth but for sharp corners
///   prism        "points": [[x, y], ...], any simple outline, pulled along z by "depth" (default 0.1; 0: one face
///                toward +z); "round" bevels it, and "puff" raises the middle of both faces by this much
///   star         a prism with "sides" points (default 5); "inner" is its inner radius as a share (default 0.5)
///   tube         "points": [[x, y, z], ...]; its "size" is its diameter (2n a stretch)
/// The points of a lathe or prism are used as they stand; "size" multiplies them. Shapes also take:
///   "top"        a second colour, to which it fades from bottom to top (before it is turned)
///   "taper"      the width of its top as a share of its bottom's: one number or [x, z]; a tube's end likewise
///   "from", "to" in place of "at", "turn" and the height: its bottom and top lie at these points
///   "flat"       true: faceted
///   "sides"      n, around; by default from its size: 6 at 0.1 across, 8 at 0.3, 10 at 0.6, 12 at 1, 16 from 3
///   "rings"      the steps from bottom to top of a sphere or capsule, or around the tube of a torus
///   "arc"        [from, to]: only these degrees about y of a round shape; 0 is +z and 90 is +x (disc: 0 is up)
///   "slice"      [from, to]: only this share of a sphere's height, closed flat; [0.5, 1] is a dome
///   "stripes"    colours taken in turn by the sides of a round shape; "bands": by its steps from bottom to top
class Model {
public:
    static constexpr int kDetailCount = 3;

    Model();
    ~Model();
    Model(const Model&);
    Model& operator=(const Model&);

    void LoadFrom(const Source& source);

    /// Detail 0 is the full mesh; higher is coarser, for far away.
    const std::shared_ptr<Mesh>& GetMesh(int detail = 0) const;
    /// Builds the meshes of the first `details` now, so that none is built while it is being shown.
    void Prepare(int details = kDetailCount) const;

private:
    std::optional<Source> source_;             // where it was read, for the log of first use
    mutable std::vector<PlacedShape> shapes_;  // let go once every detail is built
    mutable std::array<std::shared_ptr<Mesh>, kDetailCount> meshes_;
};

}  // namespace engine
