/*
 * Turns the description of one sprite layer into a SpriteLayer that can be painted.
 * SpriteLayer::Read offers each member first to ReadLayerSubject, which sets the kind and its
 * content, then to ReadLayerLook, and refuses what neither takes; groups recurse into Read. Stars
 * and arcs become plain point lists here, so the painter has no case for them. Checks that involve
 * several members wait until all are read, because members may come in any order. PrepareToPaint
 * walks the same tree later.
 */
#include "engine/ui/SpriteLayer.h"

#include <stb_image.h>

#include "engine/core/Fields.h"
#include "engine/render/Model.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

template <class T>
T LayerValue(const Source& source) {
    T value{};
    Load(value, source);
    return value;
}

// Refuses a list of any other length, so callers may index up to count - 1 without a check.
std::vector<float> LayerNumbers(const Source& source, std::size_t count, std::string_view form) {
    auto numbers = LayerValue<std::vector<float>>(source);
    if (numbers.size() != count) source.Expected(form);
    return numbers;
}

// Only a string without a leading '#' is looked up in the palette; other forms go to the Color
// loader. A palette name that begins with '#' could therefore never be reached.
Color LayerColor(const Source& source, const SpriteLayer::Palette& palette) {
    if (!source.IsString() || source.String().starts_with('#')) return LayerValue<Color>(source);
    const auto found = palette.find(source.String());
    if (found == palette.end()) source.Expected("a colour, or a name in the palette");
    return found->second;
}

// Sine goes to x and cosine to y, so 0 degrees points up and 90 degrees points right, as on a
// clock.
Vec2 OnDial(Vec2 center, float radius, float degrees) {
    return center + radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// Alternates outer and inner corners, starting with a tip at the top. Five points give 10 corners,
// 36 degrees apart. The clamp keeps the outline between 4 and 200 corners.
std::vector<Vec2> StarPoints(const Source& layer, const Source& star) {
    const auto n = LayerNumbers(star, 3, "[x, y, radius]");
    const auto points = layer.Find("points"), inner = layer.Find("inner");
    const int corners = 2 * std::clamp(points ? LayerValue<int>(*points) : 5, 2, 100);
    const float innerRadius = n[2] * (inner ? inner->Number() : 0.5);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(OnDial({n[0], n[1]}, i % 2 ? innerRadius : n[2], 360.f * i / corners));
    }
    return outline;
}

// Cuts the arc into straight pieces of roughly 7 degrees: from 0 to 70 gives 10 steps and 11
// points, both ends included. At least one step is kept, since the step count is a divisor.
std::vector<Vec2> ArcPoints(const Source& arc) {
    const auto n = LayerNumbers(arc, 5, "[x, y, radius, from, to]");
    const int steps = std::clamp(ToInt(std::abs(n[4] - n[3]) / 7), 1, 52);
    std::vector<Vec2> line;
    for (int i = 0; i <= steps; ++i) line.push_back(OnDial({n[0], n[1]}, n[2], n[3] + (n[4] - n[3]) * i / steps));
    return line;
}

// Copies the file into a raster with premultiplied colour. The fourth argument of stbi_load asks
// for four channels whatever the file holds, which the stride of 4 relies on.
Raster ReadPng(const Source& name) {
    const auto path = Assets().FindFile(name.String());
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        path ? stbi_load(path->c_str(), &width, &height, nullptr, 4) : nullptr, stbi_image_free);
    if (!bytes) name.Expected("the name of a PNG file");
    Raster raster(width, height);
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = bytes.get() + 4 * i;
        // The file's top row comes first while row 0 of a raster is the lowest, so rows are
        // flipped. Colour is multiplied by alpha: red 255 at alpha 51 becomes 0.2 in both
        // channels.
        raster.At(i % width, height - 1 - i / width) = Vec4(p[0], p[1], p[2], 255) * (p[3] / (255.f * 255));
    }
    return raster;
}

/// Reads the member if it is one that says what the layer shows.
bool ReadLayerSubject(SpriteLayer& layer, std::string_view key, const Source& value, const Source& whole) {
    using Kind = SpriteLayer::Kind;
    if (key == "box" || key == "ellipse") {
        layer.kind = key == "box" ? Kind::Box : Kind::Ellipse;
        Load(layer.box, value);
    } else if (key == "polygon" || key == "star") {
        layer.kind = Kind::Polygon;
        // A star gets the whole layer because "points" and "inner" stand beside it, perhaps after
        // it.
        layer.points = key == "star" ? StarPoints(whole, value) : LayerValue<std::vector<Vec2>>(value);
        if (layer.points.size() < 3) value.Expected("three or more points");
    } else if (key == "line" || key == "arc") {
        layer.kind = Kind::Line;
        layer.points = key == "arc" ? ArcPoints(value) : LayerValue<std::vector<Vec2>>(value);
        if (layer.points.size() < 2) value.Expected("two or more points");
    } else if (key == "emoji" || key == "text") {
        layer.kind = Kind::Text;
        layer.text = value.String();
        layer.font = Assets().Load<Font>("fonts/Default");
    } else if (key == "png") {
        layer.kind = Kind::Png;
        layer.png = ReadPng(value);
    } else if (key == "sprite" && !value.IsNull()) {
        layer.kind = Kind::Sprite;
        Load(layer.sprite, value);
    } else if (key == "model" && !value.IsNull()) {
        layer.kind = Kind::Model;
        Load(layer.model, value);
    } else {
        // Accepted here so that Read does not refuse them as unknown fields.
        return key == "points" || key == "inner";  // read with the star
    }
    return true;
}

/// Reads the member if it is one that says how the layer looks.
bool ReadLayerLook(SpriteLayer& layer, std::string_view key, const Source& value, const SpriteLayer::Palette& palette) {
    // Both helpers report whether the name matched, so the chain below stops at the member's own
    // field and yields false for an unknown key.
    const auto read = [&](std::string_view name, auto& field) {
        if (key == name) Load(field, value);
        return key == name;
    };
    const auto readColor = [&](std::string_view name, auto& field) {
        if (key == name) field = LayerColor(value, palette);
        return key == name;
    };
    // Shares its field with "round": a line is painted as its points grown by this much on either
    // side.
    if (key == "width") layer.round = value.Number() / 2;
    return key == "width" || read("in", layer.box) || read("round", layer.round) || read("turn", layer.turn) ||
           read("crop", layer.crop) || read("stroke", layer.stroke) || read("blur", layer.blur) ||
           read("rotate", layer.rotate) || read("ring", layer.ring) || read("flat", layer.flat) ||
           read("erase", layer.erase) || read("inside", layer.inside) || readColor("color", layer.color) ||
           readColor("bottom", layer.bottom) || readColor("outer", layer.outer) ||
           readColor("strokeColor", layer.strokeColor);
}

// Needs at least one point.
Rect BoundsOfPoints(const std::vector<Vec2>& points, float margin) {
    Vec2 low = points.front(), high = low;
    for (Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};
}

}  // namespace

SpriteLayer SpriteLayer::Read(const Source& source, Vec2 spriteSize, const Palette& palette) {
    // The box starts as the whole sprite, which is the room of a picture without "in".
    SpriteLayer layer{.box = {0, 0, spriteSize.x, spriteSize.y}};
    for (const auto& [key, value] : source.Members()) {
        if (key == "layers") {
            // Inner layers get the same size and palette, so their measures are the sprite's and
            // not relative to the group.
            for (const Source& item : value.Items()) layer.layers.push_back(Read(item, spriteSize, palette));
        } else if (!ReadLayerSubject(layer, key, value, source) && !ReadLayerLook(layer, key, value, palette)) {
            value.Expected("a field of a sprite's layer");
        }
    }
    // Done after the loop because "width" or "round" may follow the points. A line from (10, 10)
    // to (50, 10) of width 8 gets the box [6, 6, 48, 8]; without the margin its height would be 0
    // and the next check would refuse it.
    if (!layer.points.empty()) layer.box = BoundsOfPoints(layer.points, layer.round);
    if (layer.box.width <= 0 || layer.box.height <= 0) source.Expected("a layer with a width and a height");
    if (layer.crop.x >= layer.crop.y) source.Expected("a \"crop\" that rises");
    return layer;
}

// The results are dropped on purpose: the calls are made for what they leave ready. It follows
// nested sprites and groups, so one call covers everything below this layer.
void SpriteLayer::PrepareToPaint() const {
    if (model) model->GetMesh();
    if (kind == Kind::Text) MeasureText(text, {.font = font});
    if (sprite) sprite->PrepareToPaint();
    for (const SpriteLayer& inner : layers) inner.PrepareToPaint();
}

}  // namespace engine
