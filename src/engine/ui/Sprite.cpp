#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/FirstUse.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteLayer.h"

namespace engine {
namespace {

constexpr float kLargestSpriteSide = 730;  // pixels

/// The height in pixels above which painting these layers would add nothing, or hold up a frame.
float UsefulHeight(const std::vector<SpriteLayer>& layers) {
    constexpr float kPortraitOrGlow = 370;
    const bool hasPortrait = std::ranges::any_of(layers, [](const SpriteLayer& layer) { return bool(layer.model); });
    const bool fadesOutward = !layers.empty() && layers.back().outer;
    return hasPortrait || fadesOutward ? kPortraitOrGlow : kLargestSpriteSide;
}

Raster PaintLayers(const std::vector<SpriteLayer>* layers, Vec2 size, int width, int height) {
    Raster raster(width, height);
    if (!layers) return raster;
    for (const SpriteLayer& layer : *layers) layer.Paint(raster, size);
    return raster;
}

/// Reads what the sprite includes first, then its own members.
void ReadSprite(const Source& source, SpriteLayer::Palette palette, Sprite& sprite, std::vector<SpriteLayer>& layers) {
    if (const auto own = source.Find("palette")) {
        SpriteLayer::Palette colors;
        Load(colors, *own);
        palette.merge(colors);
    }
    if (const auto name = source.Find("include")) {
        Assets().Include(*name, [&](const Source& base) { ReadSprite(base, palette, sprite, layers); });
    }
    for (const auto& [key, value] : source.Members()) {
        if (key == "size") {
            Load(sprite.size, value);
            if (sprite.size.x <= 0 || sprite.size.y <= 0) value.Expected("a size above 0");
        } else if (key == "border") {
            Load(sprite.border, value);
        } else if (key != "palette" && key != "include" && key != "layers") {
            value.Expected("one of size, border, palette, include, layers");
        }
    }
    if (const auto own = source.Find("layers")) {
        for (const Source& item : own->Items()) layers.push_back(SpriteLayer::Read(item, sprite.size, palette));
    }
}

}  // namespace

bool Sprite::IsShortForm(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

void Sprite::LoadFrom(const Source& source) {
    std::vector<SpriteLayer> layers;
    source_ = source;
    if (source.IsString()) {
        layers.push_back({.kind = SpriteLayer::Kind::Text,
                          .box = {0, 0, size.x, size.y},
                          .text = source.String(),
                          .font = Assets().Load<Font>("fonts/Default")});
    } else {
        ReadSprite(source, {}, *this, layers);
    }
    layers_ = std::make_shared<const std::vector<SpriteLayer>>(std::move(layers));
}

AtlasRegion Sprite::Region(float pixelHeight) const {
    const float aspect = size.x / size.y;
    const float limit = std::min(layers_ ? UsefulHeight(*layers_) : 0, kLargestSpriteSide / aspect);
    const SizeBucket bucket = SizeBucket::For(pixelHeight, limit, 2);
    const auto widthAt = [&](SizeBucket at) {
        return ToInt(std::clamp(at.Pixels() * aspect + 0.5f, 1.f, kLargestSpriteSide));
    };
    Atlas& atlas = SharedAtlas();
    const auto keep = [&](SizeBucket at) {
        return atlas.Keep(painted_[at.index], [&] {
            FirstUse().Note("picture", "{} at {} pixels", Name(), at.Pixels());
            return Paint(widthAt(at), at.Pixels()).ToBitmap();
        });
    };
    AtlasSlot& wanted = painted_[bucket.index];
    if (atlas.Holds(wanted) || atlas.MayPaintNow(widthAt(bucket) * bucket.Pixels())) return keep(bucket);

    // A large painting, or one past the frame's time for painting, would hold up the frame: it is made on the
    // workers, and another painting of the sprite stands in.
    if (!atlas.IsPaintingAhead(wanted)) {
        FirstUse().Note("picture", "{} at {} pixels, painted ahead", Name(), bucket.Pixels());
        PrepareToPaint();
        atlas.PaintAhead(wanted, [layers = layers_, size = size, width = widthAt(bucket), height = bucket.Pixels()] {
            return PaintLayers(layers.get(), size, width, height).ToBitmap();
        });
    }
    for (int step = 1; step < SizeBucket::kCount; ++step) {
        for (const int index : {bucket.index + step, bucket.index - step}) {
            if (index >= 0 && index < SizeBucket::kCount && atlas.Holds(painted_[index])) return keep({index});
        }
    }
    // None is held. A large one shows at a quarter of its size, painted now for a sixteenth of the work; a small one
    // past the frame's time for painting shows once its painting comes, a frame or two later.
    const bool large = widthAt(bucket) * bucket.Pixels() >= Atlas::kKeptArea;
    return large ? keep({std::max(bucket.index - SizeBucket::kQuarter, 0)}) : atlas.Blank();
}

void Sprite::PrepareToPaint() const {
    if (!layers_) return;
    for (const SpriteLayer& layer : *layers_) layer.PrepareToPaint();
}

std::string Sprite::Name() const {
    if (!source_) return "a sprite made in code";
    return source_->IsString() ? source_->String() : source_->Location();
}

Raster Sprite::Paint(int width, int height) const { return PaintLayers(layers_.get(), size, width, height); }

}  // namespace engine
