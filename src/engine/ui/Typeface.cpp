/*
 * Loads one font file and supplies glyph indices, measures and painted glyphs. GlyphIndex comes
 * first: it opens the file, and only a non-zero result shows that there is a face for the other
 * methods to use. Outline fonts are rendered at the size asked for, while colour fonts are read at
 * a stored size and resized. FreeType keeps the current size and glyph in the face, so loading a
 * glyph and copying its result happen under one lock.
 */
#include "engine/ui/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <stb_truetype.h>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/FirstUse.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Where a colour glyph stands in a line, in ems.
constexpr float kEmojiHeight = 1.06f, kEmojiAdvance = 1.18f, kEmojiDescent = 0.18f;

// FreeType's first row is the top one here, so rows are read in reverse. Its BGRA pixels are
// already premultiplied and only change order; grey coverage fills all four channels, which is
// premultiplied white.
Raster ReadGlyphBitmap(const FT_Bitmap& bitmap) {
    Raster raster(bitmap.width, bitmap.rows);
    for (int y = 0; y < raster.height; ++y) {
        const unsigned char* row = bitmap.buffer + (raster.height - 1 - y) * bitmap.pitch;
        for (int x = 0; x < raster.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                raster.At(x, y) = Vec4(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]) / 255.f;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                raster.At(x, y) = Vec4(row[x] / 255.f);
            }
        }
    }
    return raster;
}

// The offset moves back by the margin, so the ink stays where it was relative to the pen.
Typeface::Picture WithMargin(const Raster& raster, glm::ivec2 offset, int margin) {
    Typeface::Picture picture{Raster(raster.width + 2 * margin, raster.height + 2 * margin), offset - margin};
    picture.raster.Draw(raster, margin, margin);
    return picture;
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile(const std::string& fileName) {
    if (auto own = Assets().FindFile("fonts/" + fileName)) return own;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"}) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator entry(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        // A folder that does not exist sets `error`, which skips the loop and moves on to the next
        // one.
        for (; !error && entry != end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    return std::nullopt;
}

Typeface::Typeface(std::string fileName, float embolden) : fileName_(std::move(fileName)), embolden_(embolden) {}

Typeface::~Typeface() {
    // This also releases the face, which belongs to the library.
    if (library_) FT_Done_FreeType(library_);
}

// Called with the mutex held. The flag is set first, so a font that fails is not searched for and
// logged again at each glyph.
void Typeface::Open() {
    opened_ = true;
    FirstUse().Note("font", "{}", fileName_);
    const auto path = FindFontFile(fileName_);
    // FreeType's calls return 0 on success, so any other value leads into the error branch.
    if (!path || FT_Init_FreeType(&library_) || FT_New_Face(library_, path->c_str(), 0, &face_)) {
        face_ = nullptr;
        log::Error("The font {} is not installed, or cannot be read", fileName_);
    } else if (IsColored()) {
        FT_Select_Size(face_, 0);
    } else if (auto bytes = ReadFile(*path)) {
        // The bytes must stay in place as long as `kerning_`, which points into them.
        bytes_ = std::move(*bytes);
        kerning_ = std::make_unique<stbtt_fontinfo>();
        if (!stbtt_InitFont(kerning_.get(), reinterpret_cast<const unsigned char*>(bytes_.data()), 0)) kerning_.reset();
    }
}

unsigned Typeface::GlyphIndex(char32_t character) {
    const std::scoped_lock lock(mutex_);
    if (!opened_) Open();
    return face_ ? FT_Get_Char_Index(face_, character) : 0;
}

// Takes no lock: Open and Paint call it while holding the mutex, which cannot be locked twice by
// one thread.
bool Typeface::IsColored() const { return FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_); }

float Typeface::Advance(unsigned glyph) {
    if (IsColored()) return kEmojiAdvance;
    const std::scoped_lock lock(mutex_);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE)) return 0;
    // Unscaled advances are in font units: 1024 of 2048 is 0.5 em. Emboldening by 0.04 adds 0.02.
    return static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM + embolden_ / 2;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    if (!kerning_) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(kerning_.get(), left, right)) / face_->units_per_EM;
}

Raster Typeface::PaintColored(unsigned glyph) {
    const std::scoped_lock lock(mutex_);
    return PaintColoredLocked(glyph);
}

// The caller holds the mutex. A glyph that fails to load gives a single pixel, so there is still a
// size to work with.
Raster Typeface::PaintColoredLocked(unsigned glyph) {
    return FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) ? Raster(1, 1) : ReadGlyphBitmap(face_->glyph->bitmap);
}

Typeface::Picture Typeface::Paint(unsigned glyph, int pixelsPerEm, int margin) {
    std::unique_lock lock(mutex_);
    if (IsColored()) {
        const Raster stored = PaintColoredLocked(glyph);
        // `stored` is a copy, so the slow resizing need not keep other threads waiting.
        lock.unlock();
        const int height = ToInt(pixelsPerEm * kEmojiHeight + 0.5f);
        const int width = std::max(1, height * stored.width / std::max(1, stored.height));
        // Centres the picture in its advance: at 100 pixels per em, a square one about 106 wide
        // has about 6 free on each side of 118.
        const glm::ivec2 offset((pixelsPerEm * kEmojiAdvance - width) / 2, -pixelsPerEm * kEmojiDescent);
        return WithMargin(stored.Resized(width, height), offset, margin);
    }
    // Set on each call, because the face still has the size of the previous one.
    FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlot slot = face_->glyph;
    // Outlines are measured in 64ths of a pixel: 0.04 em at 50 pixels is 2 pixels, or 128.
    const FT_Pos extra = ToInt(embolden_ * pixelsPerEm * 64);
    FT_Outline_Embolden(&slot->outline, extra);
    // Emboldening grows the outline to the right and upward. Half is taken back vertically, but a
    // quarter sideways, because Advance widens by half as well.
    FT_Outline_Translate(&slot->outline, -extra / 4, -extra / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};
    // `bitmap_top` is the top row's height above the baseline; with 30 and 40 rows, the lower edge
    // is at -10.
    const glm::ivec2 offset(slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows));
    Raster raster = ReadGlyphBitmap(slot->bitmap);
    lock.unlock();
    return WithMargin(raster, offset, margin);
}

}  // namespace engine
