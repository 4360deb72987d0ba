#pragma once

#include <string_view>

#include "engine/core/Type.h"
#include "engine/ui/Atlas.h"

namespace engine {

/// A picture that is painted at whatever size it is shown. In assets it is a single emoji, or layers from back to
/// front:
///
///     { "size": [96, 96], "border": 40, "layers": [
///         { "box": [0, 0, 96, 96], "round": 32, "color": "#2a9d3f" },
///         { "box": [0, 10, 96, 86], "round": 32, "color": "#7be05a", "bottom": "#4cc43f", "stroke": 3, "strokeColor":
///         "#ffffff" } ] }
///
/// A layer is a "box", an "ellipse", a "polygon" or a "line" through points, an "emoji", a "text", a "png" file,
/// another "sprite", or a lit portrait of a "model"; "blur" softens its edge. "border" is the part that slicing leaves
/// unstretched.
class Sprite {
public:
    Vec2 size{100};  // canvas units
    Vec4 border{0};  // left, bottom, right, top

    static bool IsShortForm(std::string_view text);
    void LoadFrom(const Source& source);

    /// Its place in the atlas, painted for a height of about this many pixels.
    AtlasRegion Region(float pixelHeight) const;
};

}  // namespace engine
