#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Source.h"
#include "engine/core/Type.h"
#include "engine/ui/Atlas.h"

namespace engine {

struct Raster;
struct SpriteLayer;

/// A picture that is painted at whatever size it is shown. In assets it is a single emoji, or layers from back to
/// front, measured from its lower-left corner:
///
///     { "size": [96, 96], "border": 40, "palette": { "face": "#7be05a" }, "layers": [
///         { "box": [4, 4, 88, 88], "round": 32, "color": "face", "bottom": "#4cc43f", "stroke": 3 },
///         { "emoji": "🎁", "in": [20, 20, 56, 56] } ] }
///
/// "border" is the part that slicing leaves unstretched. "include" names a sprite to start from; the outer "palette"
/// wins, so that it can be recoloured. A layer is a shape:
///   "box", "ellipse"  [x, y, width, height]; "round" is the radius of a box's corners
///   "polygon"         [[x, y], ...]; "round" grows it by this much, which rounds its corners
///   "star"            [x, y, radius], with "points" (5), "inner" (0.5) and "round"
///   "line"            [[x, y], ...], "width" wide
///   "arc"             [x, y, radius, from, to], "width" wide; degrees clockwise from the top
/// or a picture, fitted into "in" ([x, y, width, height]; default: the whole sprite):
///   "emoji", "text", "png" (a file of the assets), "sprite" (another one)
///   "model"           a lit portrait from the front; "turn" is its Euler angles, and "crop" [from, to] the share of
///                     its height that fills the picture: [0.5, 1] is head and shoulders
/// or a group of "layers". Any layer takes:
///   "color"           fills a shape and tints a picture; it fades to "bottom" downward, or to "outer" outward
///   "flat"            true: a picture's silhouette in that colour
///   "stroke"          the width of a line around it, in "strokeColor" (default: dark ink)
///   "blur"            the width of a shape's soft edge
///   "rotate"          turns a shape counter-clockwise about its middle
///   "ring"            a count: copies of a shape, turned about the middle of the sprite
///   "erase"           true: cuts itself out of what lies below;  "inside"  true: shows only on what lies below
class Sprite {
public:
    Vec2 size{100};  // canvas units
    Vec4 border{0};  // left, bottom, right, top

    static bool IsShortForm(std::string_view text);
    void LoadFrom(const Source& source);

    /// Its place in the atlas, painted for a height of about this many pixels. A large painting that the atlas does
    /// not hold is made on the workers, and the region of another size stands in until it is done.
    AtlasRegion Region(float pixelHeight) const;
    Raster Paint(int width, int height) const;
    /// Makes on this thread what painting it would otherwise look up or build, so that it can be painted on another.
    void PrepareToPaint() const;

private:
    std::string Name() const;

    std::optional<Source> source_;  // where it was read, for the log of first use
    std::shared_ptr<const std::vector<SpriteLayer>> layers_;
    mutable std::array<AtlasSlot, SizeBucket::kCount> painted_;
};

}  // namespace engine
