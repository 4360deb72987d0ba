#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Source.h"
#include "engine/ui/Raster.h"

namespace engine {

class Font;
class Model;
class Sprite;

/// One layer of a Sprite, which describes the fields. Measures are in the sprite's units.
struct SpriteLayer {
    enum class Kind { Group, Box, Ellipse, Polygon, Line, Text, Png, Sprite, Model };
    using Palette = std::map<std::string, Color, std::less<>>;

    Kind kind = Kind::Group;
    Rect box;                  // the bounds of a shape; the room for a picture
    std::vector<Vec2> points;  // Polygon, Line
    float round = 0;           // of a Line: half its width
    std::string text;
    std::shared_ptr<Font> font;  // of text, looked up as it is read, so that it can be painted on any thread
    Raster png;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Model> model;
    Vec3 turn{0};
    Vec2 crop{0, 1};
    std::vector<SpriteLayer> layers;

    Color color = kWhite;
    std::optional<Color> bottom, outer;
    float stroke = 0;
    Color strokeColor{0.17f, 0.13f, 0.36f};
    float blur = 0, rotate = 0;
    int ring = 1;
    bool flat = false, erase = false, inside = false;

    static SpriteLayer Read(const Source& source, Vec2 spriteSize, const Palette& palette);

    /// Paints onto a raster that shows the whole sprite. On a thread other than the main one, only once prepared.
    void Paint(Raster& target, Vec2 spriteSize) const;
    /// Builds the meshes and looks up the glyphs that painting reads.
    void PrepareToPaint() const;
};

}  // namespace engine
