#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/ui/Raster.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct stbtt_fontinfo;

namespace engine {

/// Among the assets' "fonts", then in the system's font folders.
std::optional<std::filesystem::path> FindFontFile(const std::string& fileName);

/// One font file, opened when first needed. A missing one gives one error line and has no glyphs. Measures are in ems.
/// It can be used from several threads: the face is used by one at a time.
class Typeface {
public:
    struct Picture {
        Raster raster;         // white, but for colour glyphs
        glm::ivec2 offset{0};  // of its lower-left corner from the pen, in pixels
    };

    /// `embolden` is how much thicker the strokes are made.
    explicit Typeface(std::string fileName, float embolden = 0);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    /// 0 when it has no such glyph.
    unsigned GlyphIndex(char32_t character);
    // These need a glyph of this face.
    bool IsColored() const;
    float Advance(unsigned glyph);
    float Kerning(unsigned left, unsigned right) const;
    /// With `margin` empty pixels all round.
    Picture Paint(unsigned glyph, int pixelsPerEm, int margin);
    /// A colour glyph at the size it is stored in.
    Raster PaintColored(unsigned glyph);

private:
    void Open();
    Raster PaintColoredLocked(unsigned glyph);

    std::string fileName_;
    float embolden_;
    std::mutex mutex_;  // of the face, which loads and renders one glyph at a time
    bool opened_ = false;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    // FreeType reads only the old kerning table, which newer fonts leave out.
    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> kerning_;
};

}  // namespace engine
