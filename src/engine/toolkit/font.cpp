/*
 * Loads a typeface from memory, shapes text with HarfBuzz and packs FreeType's glyph bitmaps into
 * one shared atlas. `Shape` yields glyph indices and advances, and `Place` turns such an index
 * into pixels at a given size. Both libraries work on one face with one current size, so
 * measuring, shaping and rasterising go through `SetSize` first. `Place` answers from `placed`
 * when it can; otherwise it renders, packs and, when no room is left, calls `Grow`, which enlarges
 * or replaces the atlas and notifies listeners. Uvs worked out before that notice are stale.
 */
#include "engine/toolkit/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cstring>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr int firstSide = 1024;
constexpr int lastSide = 4096;
constexpr int gap = 1;  ///< Between glyphs, so that filtering never bleeds.

// Started on first use and shared by all fonts; a throw leaves the static unset, so the next call
// tries again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw Error("FreeType would not start");
        return made;
    }();
    return library;
}

// The upper bound also keeps a size within the low 16 bits of the key in `Place`.
int CheckedSize(int size) {
    if (size < 1 || size > 512) throw Error("a font size is from 1 to 512 pixels, not {}", size);
    return size;
}

}  // namespace

struct Font::Face {
    std::string bytes;  ///< FreeType reads the face from here for as long as it lives.
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    int size = 0;

    // HarfBuzz's font refers to the FreeType face, so it goes first; `bytes` is destroyed only
    // after this body, once the face is done with it. The null checks cover a constructor that
    // threw halfway.
    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string bytes, int faceIndex) : face(std::make_unique<Face>()) {
    face->bytes = std::move(bytes);
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), faceIndex, &face->face) != 0) {
        face->face = nullptr;
        throw Error("not a font, or no face {} in it", faceIndex);
    }
    // Faces with only bitmaps come in fixed sizes, while `SetSize` takes any size in its range.
    if (!FT_IS_SCALABLE(face->face)) throw Error("the font has no outlines");
    face->font = hb_ft_font_create_referenced(face->face);
    face->buffer = hb_buffer_create();
    atlas = Make<Pixels>(firstSide, firstSide, 1);
}

Font::~Font() = default;

Ref<Font> Font::Default() {
    // Kept for the whole process, like the other globals, so that no destructor at exit frees it.
    static Ref<Font>* const font = new Ref<Font>();
    // Stays empty if loading throws, so a later call tries again.
    if (!*font) {
        // Debian's fonts-wqy-microhei, which scripts/packages.txt lists.
        *font = FromFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        (*font)->name = "wqy-microhei";
    }
    return *font;
}

Ref<Font> Font::FromFile(const std::string& path) {
    try {
        return Make<Font>(Files::Read(path));
    } catch (const std::exception& error) {
        throw Error("{}: {}", path, error.what());
    }
}

void Font::SetSize(int size) {
    if (face->size == CheckedSize(size)) return;
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(size));
    // HarfBuzz keeps its own copy of the face's scale; without this call it would go on shaping at
    // the old size.
    hb_ft_font_changed(face->font);
    face->size = size;
}

Font::Metrics Font::MetricsAt(int size) {
    SetSize(size);
    // FreeType gives these in 64ths of a pixel: 960 becomes 15.
    const FT_Size_Metrics& metrics = face->face->size->metrics;
    return {float(metrics.ascender) / 64, float(metrics.descender) / 64,
            float(metrics.height) / 64};
}

void Font::Shape(std::u32string_view text, int size, std::vector<ShapedGlyph>& glyphs) {
    SetSize(size);
    hb_buffer_t* buffer = face->buffer;
    hb_buffer_reset(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index of this font, no longer a character; it
        // is what `Place` takes.
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          {float(positions[i].x_offset) / 64, float(positions[i].y_offset) / 64},
                          float(positions[i].x_advance) / 64});
    }
}

AtlasGlyph Font::Place(std::uint32_t glyph, int size) {
    // Glyph 5 at size 20 gives 5 * 65536 + 20 = 327700.
    const std::uint64_t key = std::uint64_t(glyph) << 16 | std::uint64_t(CheckedSize(size));
    if (const auto found = placed.find(key); found != placed.end()) return found->second;

    SetSize(size);
    if (FT_Load_Glyph(face->face, glyph, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // A glyph that fails to render is remembered as blank, so that later calls do not try it
        // again.
        return placed[key] = {};
    }
    const FT_GlyphSlot slot = face->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = int(bitmap.width), height = int(bitmap.rows);
    // A bitmap whose top is 12 above the baseline and that has 15 rows starts at 12 - 15 = -3,
    // below the baseline.
    AtlasGlyph result{{}, {float(slot->bitmap_left), float(slot->bitmap_top - height)}};
    if (width > 0 && height > 0) {
        Rect place;
        if (!Pack(width, height, place)) {
            Grow();
            // A reset forgets every place; this glyph goes first into the new atlas.
            if (!Pack(width, height, place)) return {};
        }
        // FreeType's rows run downward, ours upward.
        for (int row = 0; row < height; ++row) {
            const std::uint8_t* from = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
            std::uint8_t* to = atlas->Row(int(place.y) + height - 1 - row) + int(place.x);
            std::memcpy(to, from, std::size_t(width));
        }
        atlas->Touch();
        result.pixels = place;
    }
    return placed[key] = result;
}

// Fills shelves from left to right, stacked upward, each as high as its tallest glyph plus the
// gap. In an atlas 1024 wide with `shelfX` at 1000, a glyph 30 wide would end at 1031, so a new
// shelf opens above.
bool Font::Pack(int width, int height, Rect& place) {
    const int side = atlas->Width();
    if (width + gap > side || height + gap > atlas->Height()) return false;
    if (shelfX + width + gap > side) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + height + gap > atlas->Height()) return false;
    place = {float(shelfX), float(shelfY), float(width), float(height)};
    shelfX += width + gap;
    shelfHeight = std::max(shelfHeight, height + gap);
    return true;
}

void Font::Grow() {
    const int side = atlas->Width();
    if (side < lastSide) {
        // The glyphs keep their pixels, but their uvs change with the size.
        Ref<Pixels> larger = Make<Pixels>(side * 2, side * 2, 1);
        for (int row = 0; row < atlas->Height(); ++row) {
            std::memcpy(larger->Row(row), atlas->Row(row), std::size_t(side));
        }
        atlas = larger;
        shelfX = side * 2;  // Go on in a new shelf above what was there.
    } else {
        atlas = Make<Pixels>(firstSide, firstSide, 1);
        // The old places refer to pixels that the new atlas does not hold.
        placed.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
    onAtlasReset.EmitGuarded();
}

}  // namespace Engine
