#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/FirstUse.h"
#include "engine/core/Services.h"
#include "engine/ui/Typeface.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kFirstBaseline = 0.85f;  // below the top; this centres capitals in the one em that a line measures

constexpr float kLargestGlyph = 260;  // pixels to the em
constexpr char32_t kJoiner = 0x200d, kAsEmoji = 0xfe0f, kMissingCharacter = 0xfffd;

struct FontFile {
    std::string file;
    float embolden = 0;

    static void Describe(Fields<FontFile>& f) { f("file", &FontFile::file)("embolden", &FontFile::embolden); }
};

/// Shared, so that a glyph painted ahead keeps its face.
struct FallbackFaces {
    std::shared_ptr<Typeface> emoji = std::make_shared<Typeface>("NotoColorEmoji.ttf");
    std::shared_ptr<Typeface> scripts = std::make_shared<Typeface>("DejaVuSans-Bold.ttf");
};

/// Takes the first character off UTF-8 text. Unlike DecodeUtf8 it does not allocate.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMissingCharacter;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kMissingCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// Variation selectors and skin tones. An emoji sequence is shown as its first emoji.
bool IsEmojiModifier(char32_t c) { return (c >= 0xfe00 && c <= kAsEmoji) || (c >= 0x1f3fb && c <= 0x1f3ff); }

/// Text broken into lines, in ems. The app's one instance is reused on the main thread, so that setting text does not
/// allocate.
class TypesetText {
public:
    struct Placed {
        Font::Glyph* glyph;
        float x;
        int line;
    };

    std::vector<Placed> glyphs;
    std::vector<float> lineWidths;

    static TypesetText& Of(std::string_view text, const TextStyle& style, float wrapWidth) {
        TypesetText& set = Shared<TypesetText>();
        if (!style.font && !set.defaultFont_) set.defaultFont_ = Assets().Load<Font>("fonts/Default");
        set.Set(text, style.font ? *style.font : *set.defaultFont_, style.size > 0 ? wrapWidth / style.size : 0);
        return set;
    }

    Vec2 Size() const { return {std::ranges::max(lineWidths), 1 + (lineWidths.size() - 1) * kLineHeight}; }

    /// From the top of the text, at the side it is aligned to: `align` is 0 for left and 1 for right.
    Vec2 Pen(const Placed& placed, float align) const {
        return {placed.x - lineWidths[placed.line] * align, -kFirstBaseline - placed.line * kLineHeight};
    }

    void Set(std::string_view text, Font& font, float wrapWidth) {
        glyphs.clear();
        lineWidths.assign(1, 0);
        lastSpace_.reset();
        while (!text.empty()) {
            const char32_t character = TakeCharacter(text);
            if (character == '\n') {
                lineWidths.push_back(0);
                lastSpace_.reset();
            } else if (character == kJoiner) {
                if (!text.empty()) TakeCharacter(text);
            } else if (character >= ' ' && !IsEmojiModifier(character)) {
                Append(font.Find(character, text.starts_with("\ufe0f")));
                if (character == ' ') {
                    lastSpace_ = glyphs.size() - 1;
                } else if (wrapWidth > 0 && lineWidths.back() > wrapWidth && lastSpace_) {
                    BreakAtLastSpace();
                }
            }
        }
    }

private:
    void Append(Font::Glyph& glyph) {
        float& x = lineWidths.back();
        if (x > 0 && glyph.face && glyphs.back().glyph->face == glyph.face) {
            x += glyph.face->Kerning(glyphs.back().glyph->index, glyph.index);
        }
        glyphs.push_back({&glyph, x, static_cast<int>(lineWidths.size()) - 1});
        x += glyph.advance;
    }

    void BreakAtLastSpace() {
        const float shift = glyphs[*lastSpace_ + 1].x;
        lineWidths.push_back(std::exchange(lineWidths.back(), glyphs[*lastSpace_].x) - shift);
        for (std::size_t i = *lastSpace_ + 1; i < glyphs.size(); ++i) {
            glyphs[i].x -= shift;
            ++glyphs[i].line;
        }
        lastSpace_.reset();
    }

    std::shared_ptr<Font> defaultFont_;
    std::optional<std::size_t> lastSpace_;  // in the line being set
};

Bitmap PaintGlyph(Typeface& face, unsigned glyph, int pixels, int outlineKey, Rect& box) {
    const float em = static_cast<float>(pixels), radius = outlineKey * em / 100;
    const auto [raster, offset] = face.Paint(glyph, pixels, ToInt(radius) + 2);
    box = {offset.x / em, offset.y / em, raster.width / em, raster.height / em};
    return radius > 0 ? raster.Grown(radius).ToBitmap() : raster.ToBitmap();
}

std::size_t ImageAt(Font::Glyph& glyph, int bucket, int outlineKey) {
    auto image = std::ranges::find_if(
        glyph.images, [&](const auto& other) { return other.bucket == bucket && other.outline == outlineKey; });
    if (image == glyph.images.end()) image = glyph.images.insert(image, {bucket, outlineKey});
    return static_cast<std::size_t>(image - glyph.images.begin());
}

/// The image, painted here where the atlas does not hold it. `text` is the one it is shown in, for the log of first
/// use.
const Font::Glyph::Image& KeepImage(Font::Glyph& glyph, std::size_t index, std::string_view text) {
    Font::Glyph::Image& image = glyph.images[index];
    Atlas& atlas = SharedAtlas();
    if (image.aheadBox && atlas.Holds(image.slot) && !atlas.IsPaintingAhead(image.slot)) {
        image.box = *std::exchange(image.aheadBox, nullptr);
    }
    atlas.Keep(image.slot, [&] {
        const int pixels = SizeBucket{image.bucket}.Pixels();
        FirstUse().Note("glyph", "of \"{}\" at {} pixels", text, pixels);
        return PaintGlyph(*glyph.face, glyph.index, pixels, image.outline, image.box);
    });
    return image;
}

/// A large painting, or one past the frame's time for painting, would hold up the frame: it is made on the workers,
/// and another painting of the glyph stands in.
const Font::Glyph::Image& GlyphImage(Font::Glyph& glyph, SizeBucket bucket, float outline, std::string_view text) {
    const int outlineKey = ToInt(outline * 100 + 0.5f);
    Atlas& atlas = SharedAtlas();
    const std::size_t wanted = ImageAt(glyph, bucket.index, outlineKey);
    Font::Glyph::Image& image = glyph.images[wanted];
    if (atlas.Holds(image.slot)) return KeepImage(glyph, wanted, text);
    // A text that grows or shrinks passes through a size a frame. Where the next size to this one is held, it stands
    // in for the frame or two that this one takes to be painted ahead, and the frame's time for painting is left to
    // glyphs that have nothing to show.
    const bool nextHeld = std::ranges::any_of(glyph.images, [&](const Font::Glyph::Image& other) {
        return std::abs(other.bucket - bucket.index) == 1 && other.outline == outlineKey && atlas.Holds(other.slot);
    });
    if (!nextHeld && atlas.MayPaintNow(bucket.Pixels() * bucket.Pixels())) return KeepImage(glyph, wanted, text);
    if (!atlas.IsPaintingAhead(image.slot)) {
        FirstUse().Note("glyph", "of \"{}\" at {} pixels, painted ahead", text, bucket.Pixels());
        image.aheadBox = std::make_shared<Rect>();
        atlas.PaintAhead(image.slot,
                         [face = glyph.face, index = glyph.index, pixels = bucket.Pixels(), outlineKey,
                          box = image.aheadBox] { return PaintGlyph(*face, index, pixels, outlineKey, *box); });
    }
    std::optional<std::size_t> standIn;
    const auto distance = [&](std::size_t i) {
        const int steps = glyph.images[i].bucket - bucket.index;
        return std::pair(std::abs(steps), steps < 0);  // a larger one first
    };
    for (std::size_t i = 0; i < glyph.images.size(); ++i) {
        const Font::Glyph::Image& other = glyph.images[i];
        if (i == wanted || other.outline != outlineKey || !atlas.Holds(other.slot)) continue;
        if (!standIn || distance(i) < distance(*standIn)) standIn = i;
    }
    if (standIn) return KeepImage(glyph, *standIn, text);
    // None is held. A large one shows at a quarter of its size; a small one past the frame's time for painting shows
    // once its painting comes, a frame or two later.
    static const Font::Glyph::Image unseen{};  // an empty box: nothing is drawn
    if (bucket.Pixels() * bucket.Pixels() < Atlas::kKeptArea) return unseen;
    return KeepImage(glyph, ImageAt(glyph, std::max(bucket.index - SizeBucket::kQuarter, 0), outlineKey), text);
}

}  // namespace

void Font::LoadFrom(const Source& source) {
    FontFile description;
    Load(description, source);
    if (description.file.empty()) source.Expected("a font with a \"file\"");
    face_ = std::make_shared<Typeface>(description.file, description.embolden);
    const FallbackFaces& fallback = Shared<FallbackFaces>();
    emoji_ = fallback.emoji;
    scripts_ = fallback.scripts;
}

Font::Glyph& Font::Find(char32_t character, bool preferEmoji) {
    const std::scoped_lock lock(*mutex_);
    return FindLocked(character, preferEmoji);
}

Font::Glyph& Font::FindLocked(char32_t character, bool preferEmoji) {
    const auto [entry, isNew] = glyphs_.try_emplace(character << 1 | preferEmoji);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;
    for (const auto& face : {preferEmoji ? emoji_ : nullptr, face_, emoji_, scripts_}) {
        if (const unsigned index = face ? face->GlyphIndex(character) : 0) {
            return glyph = {character == ' ' ? nullptr : face, index, face->Advance(index)};
        }
    }
    return character == kMissingCharacter ? glyph : glyph = FindLocked(kMissingCharacter, false);
}

void TextStyle::Describe(Fields<TextStyle>& f) {
    f("font", &TextStyle::font)("size", &TextStyle::size)("align", &TextStyle::align);
    f("outline", &TextStyle::outline)("outlineColor", &TextStyle::outlineColor)("shadow", &TextStyle::shadow);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return TypesetText::Of(text, style, wrapWidth).Size() * style.size;
}

void EmitText(DrawList& list, std::string_view text, const TextStyle& style, const TextPlacement& placement) {
    const Rect& box = placement.box;
    const TypesetText& set = TypesetText::Of(text, style, placement.wrap ? box.width : 0);
    const SizeBucket bucket = SizeBucket::For(style.size * placement.pixelsPerUnit, kLargestGlyph);
    const float align = static_cast<int>(style.align) / 2.f;
    const Vec2 top(box.x + box.width * align, box.Center().y + (set.Size().y + style.shadow) * style.size / 2);

    const auto pass = [&](bool isFace, float drop) {
        const Color color = isFace ? placement.color : style.outlineColor * kWhite.WithAlpha(placement.color.a);
        const std::uint32_t tint = DrawList::Premultiplied(color);
        for (const TypesetText::Placed& placed : set.glyphs) {
            if (!placed.glyph->face) continue;
            const bool colored = placed.glyph->face->IsColored();
            if (colored && !isFace) continue;
            const auto& image = GlyphImage(*placed.glyph, bucket, isFace ? 0 : Clamp01(style.outline), text);
            const Vec2 low = top + (set.Pen(placed, align) + image.box.Min() - Vec2(0, drop)) * style.size;
            const Vec2 high = low + image.box.Size() * style.size;
            const auto corner = [&](float x, float y) { return Vec3(placement.transform * Vec4(x, y, 0, 1)); };
            list.AddQuad({corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)},
                         image.slot.region, colored ? DrawList::Premultiplied(kWhite.WithAlpha(color.a)) : tint);
        }
    };
    if (style.shadow > 0) pass(false, style.shadow);
    if (style.outline > 0) pass(false, 0);
    pass(true, 0);
}

Raster PaintText(std::string_view text, Vec2 room, Font* font) {
    TypesetText own;
    if (font) own.Set(text, *font, 0);
    const TypesetText& set = font ? own : TypesetText::Of(text, {}, 0);
    const Font::Glyph* only = set.glyphs.size() == 1 ? set.glyphs[0].glyph : nullptr;
    if (only && only->face && only->face->IsColored()) return only->face->PaintColored(only->index).Fitted(room);

    Raster raster(ToInt(room.x), ToInt(room.y));
    const Vec2 size = set.Size() + 0.1f;
    const int em = std::max(1, ToInt(std::min(room.x / size.x, room.y / size.y)));
    const Vec2 top = (room + Vec2(0, set.Size().y * em)) / 2.f;
    for (const TypesetText::Placed& placed : set.glyphs) {
        if (!placed.glyph->face) continue;
        const auto [picture, offset] = placed.glyph->face->Paint(placed.glyph->index, em, 0);
        const glm::ivec2 at = glm::ivec2(glm::round(top + set.Pen(placed, 0.5f) * static_cast<float>(em))) + offset;
        raster.Draw(picture, at.x, at.y);
    }
    return raster;
}

}  // namespace engine
