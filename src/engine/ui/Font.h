#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Type.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Typeface;
struct Raster;

/// A typeface, with colour emoji and a fallback face behind it. In assets: `{ "file": "Quicksand-Bold.ttf" }`, looked
/// for in the system's font folders; "embolden" thickens its strokes by this share of the size.
class Font {
public:
    struct Glyph {
        /// A painting of the glyph, or of its outline.
        struct Image {
            int bucket, outline;
            AtlasSlot slot;
            Rect box;                        // ems from the pen
            std::shared_ptr<Rect> aheadBox;  // the box of a painting made ahead, written before the atlas takes it in
        };

        std::shared_ptr<Typeface> face;  // null: nothing is drawn
        unsigned index = 0;
        float advance = 0;  // ems
        std::vector<Image> images;
    };

    void LoadFrom(const Source& source);
    /// Safe on any thread once the font is loaded; a glyph found stays where it is. Its images are the main thread's.
    Glyph& Find(char32_t character, bool preferEmoji);

private:
    Glyph& FindLocked(char32_t character, bool preferEmoji);

    std::shared_ptr<Typeface> face_, emoji_, scripts_;  // the last two stand in for what it lacks
    // Of the glyphs, which pictures painted ahead look up. Shared, so that the font can be assigned.
    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    std::unordered_map<char32_t, Glyph> glyphs_;
};

struct TextStyle {
    enum class Align { Left, Center, Right };

    std::shared_ptr<Font> font;  // none: "fonts/Default"
    float size = 40;
    Align align = Align::Center;
    float outline = 0;  // width, as a share of the size; 0.1 is bold
    Color outlineColor{0.17f, 0.13f, 0.36f};
    float shadow = 0;  // how far a copy of the outline hangs below, as a share of the size

    static void Describe(Fields<TextStyle>& f);
};

/// The size of the text, wrapped at `wrapWidth` when that is above 0. There is no markup: text is shown as typed.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

struct TextPlacement {
    Rect box;  // the text is aligned in it, and centred in its height
    bool wrap = false;
    Mat4 transform{1};
    float pixelsPerUnit = 1;  // how large a unit of the box is on screen
    Color color = kWhite;
};

void EmitText(DrawList& list, std::string_view text, const TextStyle& style, const TextPlacement& placement);

/// White text, as large as fits in this many pixels. A lone emoji fills them. With no font, the default one, which is
/// looked up on the main thread.
Raster PaintText(std::string_view text, Vec2 room, Font* font = nullptr);

}  // namespace engine
